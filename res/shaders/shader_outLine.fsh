// An outline of u_outlineColor around the opaque part: a transparent pixel
// near opaque ones (12 taps at u_radius, in texture coordinates) takes the
// colour, fully once the taps' alpha adds up to u_threshold.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec3 u_outlineColor;
uniform float u_threshold;
uniform float u_radius;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    float near = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.5235988;
        near += texture2D(eng_Texture0, v_texCoord + vec2(cos(angle), sin(angle)) * u_radius).a;
    }
    float edge = clamp(near / max(u_threshold, 0.0001), 0.0, 1.0) * (1.0 - c.a);
    gl_FragColor = c + vec4(u_outlineColor * edge, edge);
}
