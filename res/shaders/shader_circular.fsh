// The sprite cut to the circle inscribed in its texture (round icons), with a
// soft edge of one per cent.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    float d = distance(v_texCoord, vec2(0.5));
    gl_FragColor = c * (1.0 - smoothstep(0.49, 0.5, d));
}
