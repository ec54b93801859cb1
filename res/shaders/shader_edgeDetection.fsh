// Sobel edges of the brightness, drawn white on black with the pixel's alpha.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 u_contentSize;

float lum(vec2 offset) {
    vec4 t = texture2D(eng_Texture0, v_texCoord + offset / u_contentSize);
    return dot(t.rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    float gx = -lum(vec2(-1.0, -1.0)) - 2.0 * lum(vec2(-1.0, 0.0)) - lum(vec2(-1.0, 1.0))
             + lum(vec2(1.0, -1.0)) + 2.0 * lum(vec2(1.0, 0.0)) + lum(vec2(1.0, 1.0));
    float gy = -lum(vec2(-1.0, -1.0)) - 2.0 * lum(vec2(0.0, -1.0)) - lum(vec2(1.0, -1.0))
             + lum(vec2(-1.0, 1.0)) + 2.0 * lum(vec2(0.0, 1.0)) + lum(vec2(1.0, 1.0));
    float a = texture2D(eng_Texture0, v_texCoord).a;
    float edge = clamp(length(vec2(gx, gy)), 0.0, 1.0);
    gl_FragColor = vec4(vec3(edge) * a, a) * v_fragmentColor;
}
