// The figures the client makes for its own shows (a boss entry, a dash):
// monsters the server never described, so they carry no state word and are
// nobody's target. The registry marks them when it makes them
// (EntityManager::createMonsterInScene) and forgets them all on its reset.
// Game thread only.
#pragma once

#include <cstdint>

class Entity;

namespace clientfigures {

void mark(std::int64_t handle);
// True for a figure the registry made for a show.
bool isClientFigure(const Entity& entity);
void clear();

}  // namespace clientfigures
