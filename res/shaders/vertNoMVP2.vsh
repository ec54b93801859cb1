// Node-local vertices through the full model-view-projection; the fragment
// stage works on the untransformed position and needs no colour or texture.
#ifdef GL_ES
varying mediump vec2 v_localPos;
#else
varying vec2 v_localPos;
#endif

void main() {
    gl_Position = eng_MVPMatrix * a_position;
    v_localPos = a_position.xy;
}
