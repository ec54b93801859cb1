// Box blur over a square of u_blurRadius pixels on each side of the pixel,
// u_sampleNum samples along each axis (at most 16).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 u_contentSize;
uniform float u_blurRadius;
uniform float u_sampleNum;

void main() {
    vec4 c = texture2D(eng_Texture0, v_texCoord);
    if (u_blurRadius <= 0.0 || u_sampleNum < 2.0) {
        gl_FragColor = c * v_fragmentColor;
        return;
    }
    vec2 texel = 1.0 / u_contentSize;
    float last = min(u_sampleNum, 16.0) - 1.0;
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (int i = 0; i < 16; ++i) {
        if (float(i) > last) break;
        for (int j = 0; j < 16; ++j) {
            if (float(j) > last) break;
            vec2 offset = (vec2(float(i), float(j)) / last * 2.0 - 1.0) * u_blurRadius;
            sum += texture2D(eng_Texture0, v_texCoord + offset * texel);
            count += 1.0;
        }
    }
    gl_FragColor = sum / count * v_fragmentColor;
}
