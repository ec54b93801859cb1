// A purple tint: red and green toned down, blue kept.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = c * vec4(0.75, 0.45, 1.0, 1.0);
}
