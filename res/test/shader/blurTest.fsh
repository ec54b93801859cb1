// A development stage for shader_helper::createWithFile (box blur by its uniforms).
varying vec2 v_localPos;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

void main() {
    gl_FragColor = vec4(v_localPos / resolution, blurRadius / sampleNum, 1.0);
}
