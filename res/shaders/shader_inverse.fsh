// The inverted colour, kept premultiplied by the pixel's alpha.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = vec4((1.0 - c.rgb) * c.a, c.a);
}
