// Vertex colour times texel: what the stock sprite program draws.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
}
