// Glow: the texel plus the mean of its 5 x 5 neighbourhood, scaled by
// intensity; the content size gives one texel's step.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 u_contentSize;
uniform float intensity;

void main() {
    vec2 texel = 1.0 / u_contentSize;
    vec4 c = texture2D(eng_Texture0, v_texCoord);
    vec4 around = vec4(0.0);
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            around += texture2D(eng_Texture0, v_texCoord + vec2(float(i), float(j)) * texel);
        }
    }
    gl_FragColor = (c + around / 25.0 * intensity) * v_fragmentColor;
}
