// A part of a UI image drawn through a program state: every quad goes out
// with the state's uniforms (a progress bar tinted by a custom program).
#pragma once

#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/ui/UiImage.h"

namespace engine {

// drawUiImagePart, each quad carrying `uniforms` (none: as drawUiImagePart).
void drawUiImagePart(Renderer& renderer, const UiImage& image, const Rect& dest, float fraction, bool fromRight,
                     const AffineTransform& toWorld, const ImageDrawOptions& options,
                     const std::vector<ProgramUniform>* uniforms);

}  // namespace engine
