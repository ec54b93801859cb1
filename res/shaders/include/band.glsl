// The moving band of light of the line programs.
uniform float factor;
uniform float width;
uniform float moveSpeed;
uniform vec3 color;

// Adds the band at its place along the sweep (0 to 1); the band crosses the
// sprite moveSpeed times a second.
vec4 withBand(vec4 c, float along) {
    float centre = fract(eng_Time.y * moveSpeed) * (1.0 + 2.0 * width) - width;
    float d = abs(along - centre);
    float light = d < width ? (1.0 - d / width) * factor : 0.0;
    return vec4(c.rgb + color * light * c.a, c.a);
}
