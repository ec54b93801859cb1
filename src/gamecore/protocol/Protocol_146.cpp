// System 146: the daily and weekly quests.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_146(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);  // daily quest request
    m.raw(1);  // daily quests
    m.enc(2);
    m.raw(2);
    m.enc(3);
    m.enc(4);
    m.enc(5);                   // finish all daily quests at once
    m.enc(6, {U16}).noCheck();  // finish a daily quest: quest id
    m.raw(7);                   // weekly quests
    m.raw(8);                   // weekly quest reward
    m.enc(9, {I32});            // finish a weekly quest: quest id
}
