#include "gamecore/instruction/InstructionInit.h"

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/InstructionConfig.h"

namespace {

bool g_loaded = false;
// Kept for the run (the guide lives as long as the process).
EventListenerHandle g_sceneLoadListener;

}  // namespace

namespace InstructionInit {

void load() {
    if (g_loaded) return;
    g_loaded = true;
    // In the modules' order: the engine, the event system and its table, the
    // guide data, then the tips container on the UI root.
    auto& guide = Instruction::instance();
    InstructionConfig::instance();
    GuideModel::instance().attach();
    // A scene load ends the input block of a guide's walk.
    g_sceneLoadListener = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [](engine::EventCustom*) {
        if (Instruction::exists()) Instruction::instance().liftInputBlock();
    });
    EventSystem::instance().init();
    guide.init();
}

bool isLoaded() {
    return g_loaded;
}

}  // namespace InstructionInit
