// Sharpening with the 3 x 3 kernel (0 -1 0 / -1 5 -1 / 0 -1 0).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 u_contentSize;

void main() {
    vec2 t = 1.0 / u_contentSize;
    vec4 c = texture2D(eng_Texture0, v_texCoord) * 5.0
           - texture2D(eng_Texture0, v_texCoord + vec2(t.x, 0.0))
           - texture2D(eng_Texture0, v_texCoord - vec2(t.x, 0.0))
           - texture2D(eng_Texture0, v_texCoord + vec2(0.0, t.y))
           - texture2D(eng_Texture0, v_texCoord - vec2(0.0, t.y));
    gl_FragColor = v_fragmentColor * clamp(c, 0.0, 1.0);
}
