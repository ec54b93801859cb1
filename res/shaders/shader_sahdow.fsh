// A dark silhouette of the sprite at half its opacity.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    float a = (v_fragmentColor * texture2D(eng_Texture0, v_texCoord)).a;
    gl_FragColor = vec4(0.0, 0.0, 0.0, a * 0.5);
}
