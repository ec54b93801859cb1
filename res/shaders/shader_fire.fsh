// Fire: the fire texture rises through the sprite's shape, bent by the
// normal map. Both maps' coordinates wrap here (GL ES 2 repeats only
// power-of-two textures).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_normalMap;
uniform sampler2D u_fireTex;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    vec2 n = texture2D(u_normalMap, fract(v_texCoord + vec2(0.0, 0.2 * eng_Time.y))).rg * 2.0 - 1.0;
    vec4 fire = texture2D(u_fireTex, fract(v_texCoord + n * 0.05 + vec2(0.0, 0.5 * eng_Time.y)));
    gl_FragColor = vec4(c.rgb + fire.rgb * c.a, c.a);
}
