#include "gamecore/effect/BSJ.h"

#include "gamecore/entity/Entity.h"

namespace {
std::vector<std::int64_t>& handles() {
    static std::vector<std::int64_t> list;
    return list;
}
}  // namespace

void BSJ::start(const std::shared_ptr<Entity>& entity) {
    if (!entity || !entity->isValid()) return;
    auto& list = handles();
    if (list.size() >= 100) list.erase(list.begin());
    list.push_back(entity->getHandle());
}

const std::vector<std::int64_t>& BSJ::started() {
    return handles();
}

void BSJ::resetForTests() {
    handles().clear();
}
