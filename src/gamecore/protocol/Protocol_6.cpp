// System 6: the main quests: lists, acceptance, progress, completion and
// abandonment.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_6(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);             // quest list request
    m.raw(1);             // accepted quests
    m.enc(2, {U16});      // finish a branch quest: quest id
    m.dec(2, {U16});      // quest accepted: quest id
    m.dec(3, {U16, I8});  // quest finished: quest id, (unused)
    m.enc(4, {U16});
    m.dec(4, {U16, I8});  // quest given up: quest id, result
    m.raw(5);             // quests that can be taken
    m.raw(7);
    m.dec(8, {U16, U8, I32});  // quest progress: quest id, goal index, progress
    m.raw(9);                  // more quests that can be taken
    m.enc(10, {U16});
    m.dec(10, {U16});  // sect quest: quest id
    m.dec(11, {U16});  // a quest can no longer be taken: quest id
    m.raw(13);         // quests not open to the hero
}
