// The GLSL stages of the custom shader programs: one global record a
// program, named after it, with its vertex stage `vert` and its fragment
// stage `frag`. The texts are the files of res/shaders, built into the
// program; three vertex stages serve them all:
//   vertNoMVP      the projection alone (sprite vertices come in world space)
//   vertScreenMap  as vertNoMVP, plus the pixel's place on the screen
//   vertNoMVP2     the full model-view-projection; hands on the local position
#pragma once

#include <string_view>

struct ShaderSource {
    std::string_view vert;
    std::string_view frag;
};

namespace shader_sources {
// The stock drawing (vertex colour times texel) as a fragment stage of its own.
extern const std::string_view fragPlain;
}  // namespace shader_sources

extern const ShaderSource shader_highlightPow;
extern const ShaderSource shader_highlightAdd;
extern const ShaderSource shader_highlightMult;
extern const ShaderSource shader_inverse;
extern const ShaderSource shader_normal;
extern const ShaderSource shader_bloom;
extern const ShaderSource shader_blur;
extern const ShaderSource shader_edgeDetection;
extern const ShaderSource shader_outLine;
extern const ShaderSource shader_AdjustHVS;
extern const ShaderSource shader_rock;
extern const ShaderSource shader_Sepia;
extern const ShaderSource shader_Sharpen;
extern const ShaderSource shader_Dilation;
extern const ShaderSource shader_Erosion;
extern const ShaderSource shader_growX;
extern const ShaderSource shader_growY;
extern const ShaderSource shader_uvTranslate;
extern const ShaderSource shader_gray;
extern const ShaderSource shader_waterSimple;
extern const ShaderSource shader_waterWaving;
extern const ShaderSource shader_waterNM;
extern const ShaderSource shader_shadow;
extern const ShaderSource shader_screenSpaceWater;
extern const ShaderSource shader_fire;
extern const ShaderSource shader_fireOutline;
extern const ShaderSource shader_alpha;
extern const ShaderSource shader_purple;
extern const ShaderSource shader_sahdow;
extern const ShaderSource shader_line_45;
extern const ShaderSource shader_line_90;
extern const ShaderSource shader_translucent;
extern const ShaderSource shader_changeColor;
extern const ShaderSource shader_circular;
extern const ShaderSource shader_motionblur;
