// Loading the new-player guide's modules: the guide's event system and the
// guide start (EventSystem::init, Instruction::init). Modules load once per
// run of the application, so only the first call starts them; later calls
// find them loaded and the guide keeps the state it was left in.
#pragma once

namespace InstructionInit {

void load();
bool isLoaded();

}  // namespace InstructionInit
