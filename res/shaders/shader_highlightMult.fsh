// Every channel multiplied by u_multColor.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_multColor;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = c * u_multColor;
}
