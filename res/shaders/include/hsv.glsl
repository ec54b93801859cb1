// Colour space helpers of the hue-shifting programs.
vec3 rgbToHsv(vec3 c) {
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1.0e-10)), d / (q.x + 1.0e-10), q.x);
}

vec3 hsvToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

// Hue shifted by degrees (red 0, green 120, blue 240), saturation and value
// changed by fractions (0.1: ten per cent more).
vec3 adjust(vec3 rgb, float hueDegrees, float saturationPer, float valuePer) {
    vec3 hsv = rgbToHsv(rgb);
    hsv.x = fract(hsv.x + hueDegrees / 360.0);
    hsv.y = clamp(hsv.y * (1.0 + saturationPer), 0.0, 1.0);
    hsv.z = clamp(hsv.z * (1.0 + valuePer), 0.0, 1.0);
    return hsvToRgb(hsv);
}
