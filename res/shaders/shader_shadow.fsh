// A disc of u_color around `center` (node-local), fading out from the inner
// to the outer radius, its alpha pulsing with the period u_timeCircle
// between u_alphaParm and u_alphaParm + 0.25. Outside the disc: transparent.
varying vec2 v_localPos;
uniform vec2 center;
uniform float u_innerRadius;
uniform float u_radius;
uniform float u_time;
uniform float u_timeCircle;
uniform float u_alphaParm;
uniform vec4 u_color;

void main() {
    float d = distance(center, v_localPos);
    if (d < u_radius) {
        float period = u_timeCircle;
        float tau = abs(mod(u_time, period) - period / 2.0);
        float fade = 1.0 - smoothstep(u_innerRadius, u_radius, d);
        gl_FragColor = vec4(u_color.rgb, fade * (tau / period / 2.0 + u_alphaParm));
    } else {
        gl_FragColor = vec4(0.0);
    }
}
