// An upright band of light sweeping across the sprite from left to right.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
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

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = withBand(c, v_texCoord.x);
}
