// A band of light sweeping across the sprite at 45 degrees.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
#include "band.glsl"

void main() {
    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);
    gl_FragColor = withBand(c, (v_texCoord.x + v_texCoord.y) * 0.5);
}
