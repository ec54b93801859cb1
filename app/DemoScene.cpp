/*
 * Loads the demo layout with its timeline, hangs its root under a new scene and loops the pulse on
 * that root.
 */
#include "DemoScene.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"

engine::ScenePtr makeDemoScene() {
    using namespace engine;
    auto scene = Scene::create();
    LayoutLoadOptions options;
    options.withTimeline = true;
    options.requiredWidgets = {demo::kImageName, demo::kButtonName, demo::kTextName};
    LayoutResult layout = LayoutLoader::instance().load(demo::kLayoutPath, options);
    if (!layout.ok()) {
        logError("the demonstration layout {} could not be loaded", demo::kLayoutPath);
        return scene;
    }
    scene->addChild(layout.node);
    // A layout without a timeline still gives the full scene, only without the pulse.
    if (layout.timeline) {
        // The button's gentle pulse shows that frames run.
        layout.node->runAction(layout.timeline);
        layout.timeline->play(demo::kPulseAnimation, true);
    }
    return scene;
}
