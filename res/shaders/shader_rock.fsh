// Shake: the picture swings about its bottom centre, faster and wider with
// a larger rockFactor (claimable reward boxes).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float rockFactor;

void main() {
    float angle = sin(eng_Time.y * rockFactor) * 0.004 * rockFactor;
    vec2 pivot = vec2(0.5, 1.0);
    vec2 d = v_texCoord - pivot;
    vec2 uv = pivot + vec2(d.x * cos(angle) - d.y * sin(angle), d.x * sin(angle) + d.y * cos(angle));
    vec4 c = texture2D(eng_Texture0, uv);
    float inside = step(0.0, uv.x) * step(uv.x, 1.0) * step(0.0, uv.y) * step(uv.y, 1.0);
    gl_FragColor = v_fragmentColor * c * inside;
}
