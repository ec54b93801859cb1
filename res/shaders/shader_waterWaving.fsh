// Water: two crossing waves that bend the picture and lighten their crests.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    float t = eng_Time.y;
    float wave = sin(v_texCoord.x * 12.0 + t * 1.5) + sin(v_texCoord.y * 17.0 - t * 2.1);
    vec2 uv = v_texCoord + vec2(0.004, 0.006) * wave;
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, uv);
    gl_FragColor = vec4(c.rgb * (1.0 + 0.05 * wave), c.a);
}
