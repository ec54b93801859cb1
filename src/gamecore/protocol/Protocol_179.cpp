// System 179: the experience jade, the world level, the advancement stages of a
// system and the story dungeon (whose two requests the quest model writes
// itself).
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_179(CatalogueModule& m) {
    using namespace wire;
    m.noEncoder(28, {U16});  // enter a story dungeon: the quest model writes it itself
    m.noEncoder(29);         // leave it: the header alone, written by the quest model
    // Claim a jade's experience: the jade's item series, the claim rate.
    m.enc(30, {U64, I8}).logAfter("经验玉......send").noCheck();
    m.raw(30).log("经验玉......server");  // claim answer
    m.enc(31).noCheck();                  // world level request
    m.raw(32);                            // world level data
    m.enc(33, {I32});                     // advancement stages of a system: system kind
    m.raw(33);                            // advancement stages
    m.raw(40);
    m.raw(41);
}
