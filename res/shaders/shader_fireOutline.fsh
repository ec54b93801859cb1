// A rim of rising fire around the sprite's shape.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_fireTex;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    float near = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.7853982;
        near += texture2D(eng_Texture0, v_texCoord + vec2(cos(angle), sin(angle)) * 0.02).a;
    }
    float rim = clamp(near / 8.0, 0.0, 1.0) * (1.0 - c.a);
    vec4 fire = texture2D(u_fireTex, vec2(v_texCoord.x, fract(v_texCoord.y + eng_Time.y)));
    gl_FragColor = c + fire * rim;
}
