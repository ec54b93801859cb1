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

#include "hsv.glsl"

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
