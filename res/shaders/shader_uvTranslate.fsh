// The texture scrolls to the left, a tenth of its width a second (it must
// repeat).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec2 uv = vec2(fract(v_texCoord.x + eng_Time.y * 0.1), v_texCoord.y);
    gl_FragColor = v_fragmentColor * texture2D(eng_Texture0, uv);
}
