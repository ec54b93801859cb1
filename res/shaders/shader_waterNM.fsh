// Water over a drifting normal map: the map's x and y bend the picture. The
// map's coordinates wrap here (GL ES 2 repeats only power-of-two textures).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_normalMap;

void main() {
    vec2 n = texture2D(u_normalMap, fract(v_texCoord + vec2(0.02, 0.03) * eng_Time.y)).rg * 2.0 - 1.0;
    gl_FragColor = v_fragmentColor * texture2D(eng_Texture0, v_texCoord + n * 0.02);
}
