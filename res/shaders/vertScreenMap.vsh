// As vertNoMVP, and the pixel's place on the screen: (0, 0) at the top-left
// corner, (1, 1) at the bottom-right one.
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_screenCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_screenCoord;
#endif

void main() {
    vec4 clip = eng_PMatrix * a_position;
    gl_Position = clip;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_screenCoord = vec2(clip.x / clip.w * 0.5 + 0.5, 1.0 - (clip.y / clip.w * 0.5 + 0.5));
}
