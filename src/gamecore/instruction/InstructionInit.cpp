#include "gamecore/instruction/InstructionInit.h"

#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"

namespace {

bool g_loaded = false;

}  // namespace

namespace InstructionInit {

void load() {
    if (g_loaded) return;
    g_loaded = true;
    EventSystem::instance().init();
    Instruction::instance().init();
}

bool isLoaded() {
    return g_loaded;
}

}  // namespace InstructionInit
