// Second pass of a glow: a vertical blur of u_Radiu texels (at most 16) of
// the first pass, scaled by u_Indencity, over the original picture.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_orgTexture;
uniform vec2 u_contentSize;
uniform int u_Radiu;
uniform float u_Indencity;

void main() {
    float step_ = 1.0 / u_contentSize.y;
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (int i = -16; i <= 16; ++i) {
        if (i < -u_Radiu || i > u_Radiu) continue;
        sum += texture2D(eng_Texture0, v_texCoord + vec2(0.0, float(i) * step_));
        count += 1.0;
    }
    vec4 original = texture2D(u_orgTexture, v_texCoord);
    gl_FragColor = v_fragmentColor * (original + sum / count * u_Indencity);
}
