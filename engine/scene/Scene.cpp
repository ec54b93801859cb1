/*
 * A scene's size is read from the director once, at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::instance().getWinSize());
}

}  // namespace engine
