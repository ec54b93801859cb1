// Water: the picture wobbles with a small sine ripple.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec2 uv = v_texCoord;
    uv.x += sin(uv.y * 30.0 + eng_Time.y * 2.0) * 0.005;
    uv.y += cos(uv.x * 30.0 + eng_Time.y * 2.0) * 0.005;
    gl_FragColor = v_fragmentColor * texture2D(eng_Texture0, uv);
}
