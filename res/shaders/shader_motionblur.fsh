// The centre texel plus i_num taps along v_ins, centred on the pixel, all
// scaled by f_weight. The vertex colour does not take part. At most 64 taps.
#ifdef GL_ES
precision lowp float;
#endif
varying vec2 v_texCoord;
uniform vec2 v_ins;
uniform int i_num;
uniform float f_weight;

void main() {
    vec4 sum = texture2D(eng_Texture0, v_texCoord);
    float half_ = float(i_num) / 2.0;
    for (int k = 1; k <= 64; ++k) {
        if (k > i_num) break;
        sum += texture2D(eng_Texture0, v_texCoord + (float(k) - half_) * v_ins);
    }
    gl_FragColor = f_weight * sum;
}
