#include "gamecore/customshader/shader_helper.h"

#include <memory>

engine::GLProgramStatePtr shader_helper::stateOf(const char* programName) {
    auto program = engine::CustomGLProgramCache::getInstance().getGLProgram(programName);
    if (!program) program = std::make_shared<engine::GLProgram>(programName, "", "");
    return std::make_shared<engine::GLProgramState>(std::move(program));
}

engine::GLProgramStatePtr shader_helper::HighLightAdd(float r, float g, float b, float a) {
    auto state = stateOf(kHighLightAdd);
    state->setUniformVec4("u_baseColor", {r, g, b, a});
    return state;
}

engine::GLProgramStatePtr shader_helper::motionblur(float dx, float dy, int samples, float weight) {
    auto state = stateOf(kMotionBlur);
    state->setUniformVec2("v_ins", {dx, dy});
    state->setUniformInt("i_num", samples);
    state->setUniformFloat("f_weight", weight);
    return state;
}

engine::GLProgramStatePtr shader_helper::AdjustHSV(float hueOffset, float saturation, float value) {
    auto state = stateOf(kAdjustHSV);
    state->setUniformFloat("u_HugeOffset", hueOffset);
    state->setUniformFloat("u_SaturationPer", saturation);
    state->setUniformFloat("u_ValuePer", value);
    return state;
}

engine::GLProgramStatePtr shader_helper::gray() {
    return stateOf(kGray);
}
