// Each channel (alpha too) raised to the power u_intensity.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_intensity;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = pow(c, u_intensity);
}
