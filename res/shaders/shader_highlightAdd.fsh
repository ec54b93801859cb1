// Light added in proportion to the pixel's alpha: (0, 0, 0, 0) draws as the
// stock program, (1, 1, 1, 1) turns the figure white.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_baseColor;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = c + u_baseColor * c.a;
}
