// Opaque water: the map's colour at the pixel's screen place, drifting down
// over time. The node's own texture and colour do not take part.
varying vec2 v_screenCoord;
uniform sampler2D u_normalMap;

void main() {
    gl_FragColor = vec4(texture2D(u_normalMap, v_screenCoord + vec2(0.0, 0.01 * eng_Time.y)).rgb, 1.0);
}
