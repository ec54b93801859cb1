// Translucent: the sprite at half its opacity.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = c * 0.5;
}
