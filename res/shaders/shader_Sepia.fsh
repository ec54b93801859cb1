// Sepia tones.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    vec3 s = vec3(dot(c.rgb, vec3(0.393, 0.769, 0.189)),
                  dot(c.rgb, vec3(0.349, 0.686, 0.168)),
                  dot(c.rgb, vec3(0.272, 0.534, 0.131)));
    gl_FragColor = vec4(min(s, vec3(c.a)), c.a);
}
