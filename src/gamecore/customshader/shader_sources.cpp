/*
 * Pairs vertex and fragment texts into the records that the catalogue in shader_helper.cpp points
 * to. No text is written here: both stages come from shader_text, and most programs share one
 * vertex text and differ only in the fragment. init reads the records through their addresses and
 * passes both stages to the program cache.
 */
#include "gamecore/customshader/shader_sources.h"

#include "gamecore/customshader/shader_text.h"

// Stands apart from the records: it is a lone fragment text and no row of the catalogue uses it.
const std::string_view shader_sources::fragPlain = shader_text::fragPlain;

// The vertex text comes first and the fragment text second in each record. A new program needs a
// record here and a row in the catalogue, whose size must grow with it. An edit to vertNoMVP
// reaches every record that names it.
const ShaderSource shader_highlightPow{shader_text::vertNoMVP, shader_text::shader_highlightPow};
const ShaderSource shader_highlightAdd{shader_text::vertNoMVP, shader_text::shader_highlightAdd};
const ShaderSource shader_highlightMult{shader_text::vertNoMVP, shader_text::shader_highlightMult};
const ShaderSource shader_inverse{shader_text::vertNoMVP, shader_text::shader_inverse};
const ShaderSource shader_normal{shader_text::vertNoMVP, shader_text::shader_normal};
const ShaderSource shader_bloom{shader_text::vertNoMVP, shader_text::shader_bloom};
const ShaderSource shader_blur{shader_text::vertNoMVP, shader_text::shader_blur};
const ShaderSource shader_edgeDetection{shader_text::vertNoMVP, shader_text::shader_edgeDetection};
const ShaderSource shader_outLine{shader_text::vertNoMVP, shader_text::shader_outLine};
// Registered as cs_AdjustHSV; the different letter order is only in the C++ name, so lookups must
// use the catalogue's spelling.
const ShaderSource shader_AdjustHVS{shader_text::vertNoMVP, shader_text::shader_AdjustHVS};
const ShaderSource shader_rock{shader_text::vertNoMVP, shader_text::shader_rock};
const ShaderSource shader_Sepia{shader_text::vertNoMVP, shader_text::shader_Sepia};
const ShaderSource shader_Sharpen{shader_text::vertNoMVP, shader_text::shader_Sharpen};
const ShaderSource shader_Dilation{shader_text::vertNoMVP, shader_text::shader_Dilation};
const ShaderSource shader_Erosion{shader_text::vertNoMVP, shader_text::shader_Erosion};
const ShaderSource shader_growX{shader_text::vertNoMVP, shader_text::shader_growX};
const ShaderSource shader_growY{shader_text::vertNoMVP, shader_text::shader_growY};
const ShaderSource shader_uvTranslate{shader_text::vertNoMVP, shader_text::shader_uvTranslate};
const ShaderSource shader_gray{shader_text::vertNoMVP, shader_text::shader_gray};
const ShaderSource shader_waterSimple{shader_text::vertNoMVP, shader_text::shader_waterSimple};
const ShaderSource shader_waterWaving{shader_text::vertNoMVP, shader_text::shader_waterWaving};
const ShaderSource shader_waterNM{shader_text::vertNoMVP, shader_text::shader_waterNM};
// Uses its own vertex text, vertNoMVP2. createWithFile borrows this vertex stage for its test
// programs, so a change here affects them as well.
const ShaderSource shader_shadow{shader_text::vertNoMVP2, shader_text::shader_shadow};
// The one record with vertScreenMap. Its catalogue name, cs_waterScreenSpace, has the words in
// another order.
const ShaderSource shader_screenSpaceWater{shader_text::vertScreenMap, shader_text::shader_screenSpaceWater};
const ShaderSource shader_fire{shader_text::vertNoMVP, shader_text::shader_fire};
const ShaderSource shader_fireOutline{shader_text::vertNoMVP, shader_text::shader_fireOutline};
const ShaderSource shader_alpha{shader_text::vertNoMVP, shader_text::shader_alpha};
const ShaderSource shader_purple{shader_text::vertNoMVP, shader_text::shader_purple};
// Not a duplicate of shader_shadow: it has another fragment text and the common vertex text, and
// both are registered.
const ShaderSource shader_sahdow{shader_text::vertNoMVP, shader_text::shader_sahdow};
const ShaderSource shader_line_45{shader_text::vertNoMVP, shader_text::shader_line_45};
const ShaderSource shader_line_90{shader_text::vertNoMVP, shader_text::shader_line_90};
const ShaderSource shader_translucent{shader_text::vertNoMVP, shader_text::shader_translucent};
const ShaderSource shader_changeColor{shader_text::vertNoMVP, shader_text::shader_changeColor};
const ShaderSource shader_circular{shader_text::vertNoMVP, shader_text::shader_circular};
const ShaderSource shader_motionblur{shader_text::vertNoMVP, shader_text::shader_motionblur};
