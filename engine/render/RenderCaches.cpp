/*
 * Resets the animation, sprite frame, custom program and texture singletons in that order, so the
 * textures are dropped last.
 */
#include "engine/render/RenderCaches.h"

#include "engine/render/Animation.h"
#include "engine/render/GLProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

void resetRenderCaches() {
    AnimationCache::resetInstance();
    SpriteFrameCache::resetInstance();
    CustomGLProgramCache::resetInstance();
    TextureCache::resetInstance();
}

}  // namespace engine
