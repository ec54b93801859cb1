// A hue, saturation and value shift that moves from the start shifts to the
// target ones over one second from u_curTime (the engine time of the build).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float u_HugeOffset;
uniform float u_SaturationPer;
uniform float u_ValuePer;
uniform float u_sHugeOffset;
uniform float u_sSaturationPer;
uniform float u_sValuePer;
uniform float u_curTime;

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

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    if (c.a <= 0.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    float f = clamp(eng_Time.y - u_curTime, 0.0, 1.0);
    vec3 shift = mix(vec3(u_sHugeOffset, u_sSaturationPer, u_sValuePer),
                     vec3(u_HugeOffset, u_SaturationPer, u_ValuePer), f);
    gl_FragColor = vec4(adjust(c.rgb / c.a, shift.x, shift.y, shift.z) * c.a, c.a);
}
