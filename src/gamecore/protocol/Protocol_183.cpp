// System 183: the cross-server arena, the cross-server ring contest, the sky
// city, the territory war and the cross-server boss. Only the requests 104,
// 106, 108, 130, 133, 137 and 138 carry the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_183(CatalogueModule& m) {
    using namespace wire;
    m.raw(101);
    m.enc(102, {U8}).noCheck();  // its check covers no argument
    m.raw(102);
    m.enc(104, {I8});       // matching: 1 start, -1 cancel
    m.dec(104, {U8});       // matching result
    m.enc(105).noCheck();   // own cross-arena data
    m.raw(105);
    m.enc(106, {U8});       // a ranking page
    m.raw(106);
    m.enc(107).noCheck();   // the rank reward
    m.dec(107, {U8});       // state
    m.enc(108, {U8});       // claim a win-count reward
    m.raw(108);
    m.dec(109, {U8, STR, U16, U16});  // result, opponent's name, score, merit
    m.dec(110, {U16});                // the fight's time
    m.raw(119);                       // a match's result
    m.enc(120).noCheck();             // brackets
    m.raw(120);
    m.enc(121, {I8, I8}).noCheck();   // cheer: knockout stage, contestant index
    m.raw(121);
    m.enc(122).noCheck();  // own cheering data
    m.raw(122);
    m.raw(123);            // the fight's time and wins
    m.enc(124).noCheck();  // contest view
    m.raw(124);
    m.enc(125, {I8}).noCheck();  // a bracket's history: 1 or 2
    m.raw(125);
    m.enc(126).noCheck();  // claim the match reward
    m.raw(126);
    m.enc(127).noCheck();  // top four
    m.raw(127);
    m.raw(128);                        // qualified
    m.dec(129, {U8, I32, U8, U8});     // sky city: floor, time left, silver, gold
    m.enc(130, {I8});
    m.raw(130).log("战场大厅183,130");
    m.enc(132).noCheck();  // the territory map
    for (int sub = 132; sub <= 140; ++sub) {
        if (sub == 133) m.enc(133, {I32});  // a territory's battle list: scene id
        if (sub == 135) m.enc(135).noCheck();  // the war's live ranking
        if (sub == 137) m.enc(137, {U8});      // claim a score award
        if (sub == 138) m.enc(138, {I32});     // occupy a territory: scene id
        m.raw(sub);
    }
    for (int sub = 149; sub <= 159; ++sub) {
        if (sub == 149 || sub == 150 || (sub >= 154 && sub <= 157)) m.enc(sub).noCheck();
        if (sub == 158) m.enc(158, {U8}).noCheck();  // the in-scene ranking: entries wanted (20)
        m.raw(sub);
    }
    m.enc(160).noCheck();
    for (int sub = 161; sub <= 167; ++sub) m.raw(sub);
    m.enc(162, {U8}).noCheck();
}
