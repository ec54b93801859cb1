// The client's custom drawing programs as the figures and effects use them:
// each call gives a program state of its own with the uniforms set, to be put
// on a sprite. The programs' sources are loaded into the engine's program
// cache with the other custom shaders; a state made before that carries the
// program's name and uniforms all the same (the renderer draws what it knows).
#pragma once

#include "engine/render/GLProgram.h"

class shader_helper {
public:
    shader_helper() = delete;

    static constexpr const char* kHighLightAdd = "cs_highlightAdd";
    static constexpr const char* kMotionBlur = "cs_motionBlur";
    static constexpr const char* kAdjustHSV = "cs_adjustHSV";
    static constexpr const char* kGray = "cs_gray";

    // Grey drawing of a sprite; putting the engine's standard state back
    // (GLProgramState::getDefault) undoes it.
    static engine::GLProgramStatePtr gray();

    // Additive highlight: "u_baseColor" = (r, g, b, a). The hurt flash.
    static engine::GLProgramStatePtr HighLightAdd(float r = 0.5f, float g = 0.5f, float b = 0.5f, float a = 0.0f);
    // Motion blur along (dx, dy): "v_ins", "i_num" samples, "f_weight".
    static engine::GLProgramStatePtr motionblur(float dx, float dy, int samples, float weight);
    // Hue, saturation and value shift: "u_HugeOffset" (degrees),
    // "u_SaturationPer", "u_ValuePer".
    static engine::GLProgramStatePtr AdjustHSV(float hueOffset, float saturation = 0.0f, float value = 0.0f);

    // A fresh state of the named program.
    static engine::GLProgramStatePtr stateOf(const char* programName);
};
