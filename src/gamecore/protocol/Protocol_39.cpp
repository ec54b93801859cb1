// System 39: the arena (ranking and opponents, challenges, cooldown and
// bought attempts, the fight's countdown and result) and the opponent's data
// on the PvP HUD. The requests with arguments carry the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_39(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();          // arena data
    m.raw(1).log("响应39.1");    // own rank and the ranking list
    m.enc(2, {I32, I32});        // challenge: opponent's role id, shown rank minus 1
    m.dec(2, {I32, I32, I32, I32, I32});
    m.enc(3).noCheck();          // challenge cooldown
    m.dec(3, {I32, I32, I8});    // challenge count, cooldown, result
    m.enc(4).noCheck();          // buy a challenge
    m.dec(4, {I32, I32, I32, I32});  // challenges left, price, purchases made, recovery time
    for (int sub : {5, 6, 7}) m.enc(sub).noCheck();
    m.raw(5);
    m.raw(6);
    m.enc(8, {I32});
    m.raw(8);  // the offered opponents
    m.enc(9).noCheck();
    m.dec(9, {I32});
    m.enc(10).noCheck();
    m.dec(10, {I32, I32, I32});  // result, new rank, old rank
    // Twelve values (the pair count last), then the pairs as one list.
    m.dec(11, {I32, STR, I32, I32, I32, I32, I32, I32, I32, I32, I32,
               list(I32, keys({{"skillId", I32}, {"skillLevel", I32}}))});
    m.raw(16);            // the opponent's data for the PvP HUD
    m.raw(17);            // the opponent's HP
    m.enc(21).noCheck();  // refresh the opponents
    m.enc(22).noCheck();  // leave the fight
    m.none(23);           // open the arena window
    m.enc(24).noCheck();  // the fight's countdown
}
