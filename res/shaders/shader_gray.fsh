// Grey: the colour's brightness in each channel (locked or unavailable icons).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);
}
