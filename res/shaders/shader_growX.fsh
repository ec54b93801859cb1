// First pass of a glow: the texel plus a horizontal blur of u_Radiu texels
// (at most 16) on each side, the blur scaled by u_Indencity.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 u_contentSize;
uniform int u_Radiu;
uniform float u_Indencity;

void main() {
    float step_ = 1.0 / u_contentSize.x;
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (int i = -16; i <= 16; ++i) {
        if (i < -u_Radiu || i > u_Radiu) continue;
        sum += texture2D(eng_Texture0, v_texCoord + vec2(float(i) * step_, 0.0));
        count += 1.0;
    }
    vec4 c = texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = v_fragmentColor * (c + sum / count * u_Indencity);
}
