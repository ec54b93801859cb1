#include "engine/backend/Renderer.h"

#include <algorithm>

namespace engine {

ProgramId Renderer::registerProgram(std::string_view name) {
    if (name.empty()) return kStandardProgram;
    auto it = std::find(_programs.begin(), _programs.end(), name);
    if (it != _programs.end()) return static_cast<ProgramId>(it - _programs.begin()) + 1;
    _programs.emplace_back(name);
    return static_cast<ProgramId>(_programs.size());
}

std::string_view Renderer::programName(ProgramId id) const {
    if (id == kStandardProgram || id > _programs.size()) return {};
    return _programs[id - 1];
}

}  // namespace engine
