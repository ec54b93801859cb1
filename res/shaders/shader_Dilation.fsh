// Dilation: the brightest texel of the square of u_Radiu texels (at most 8)
// on each side.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 u_contentSize;
uniform int u_Radiu;

void main() {
    vec2 t = 1.0 / u_contentSize;
    vec4 best = texture2D(eng_Texture0, v_texCoord);
    for (int i = -8; i <= 8; ++i) {
        if (i < -u_Radiu || i > u_Radiu) continue;
        for (int j = -8; j <= 8; ++j) {
            if (j < -u_Radiu || j > u_Radiu) continue;
            best = max(best, texture2D(eng_Texture0, v_texCoord + vec2(float(i), float(j)) * t));
        }
    }
    gl_FragColor = v_fragmentColor * best;
}
