// Hue, saturation and value shift of the sprite (tinted skill effects, the
// latency icon's colours). The shift works on the unpremultiplied colour.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float u_HugeOffset;
uniform float u_SaturationPer;
uniform float u_ValuePer;

#include "hsv.glsl"

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    if (c.a <= 0.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    gl_FragColor = vec4(adjust(c.rgb / c.a, u_HugeOffset, u_SaturationPer, u_ValuePer) * c.a, c.a);
}
