// System 175: the confession wall (biaoBaiModel, 1 to 4), the daily cumulative
// recharge (DailyRechargeModel, 55 and 56), the god-devil treasure draw with
// its warehouse (GodDevilTreasureModel, 74 to 84) and the weekly picks gift
// packs (BenzhoujingxuanModel, 85 and 86). The World-Cup guesses have no
// requests here: sending 4 to 9 sends nothing. No argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_175(CatalogueModule& m) {
    using namespace wire;
    // confess: the text, the kind, the friend's role id and name, buy the item with gold
    m.enc(1, {STR, I8, U32, STR, I8}).noCheck();
    m.raw(1);                          // somebody confessed to the hero
    m.enc(2).ignoresArgs().noCheck();  // the confessions made to the hero
    m.raw(2);
    m.enc(3, {fixed(I16, 0)}).noCheck();  // the whole wall
    m.raw(3);                             // the confession kinds, then the wall
    m.raw(4);                             // a confession succeeded
    m.raw(5);
    m.raw(6);
    m.raw(7);
    m.raw(8);
    m.raw(9);
    m.enc(55).noCheck();  // recharge tiers and claim flags
    m.raw(55);
    m.enc(56, {I8}).noCheck();  // claim a tier: its position in the reply to 55, from 1
    m.enc(71).noCheck();
    m.raw(72);
    m.enc(73, {I32}).noCheck();
    m.enc(74, {I8}).noCheck();  // draw: 1 to 3
    m.enc(75).noCheck();        // the hero's draw records
    m.raw(75);
    m.enc(76).noCheck();  // the all-server draw records
    m.raw(76);
    m.raw(77);                                     // new records of the hero
    m.enc(78).noCheck();                           // the warehouse
    m.raw(78);                                     // the warehouse as item records
    m.enc(79, {list(I32, plain(U64))}).noCheck();  // take entries out: count, each series
    m.enc(80).noCheck();
    m.raw(80);            // one warehouse item changed
    m.raw(81);            // the draw result
    m.raw(82);            // one warehouse item removed
    m.enc(83).noCheck();  // the draw count and progress reward states
    m.raw(83);
    m.enc(84, {I8}).noCheck();  // claim a progress reward row
    m.enc(85).noCheck();        // the weekly gift packs
    m.raw(85);
    m.enc(86, {I8}).noCheck();  // buy a pack: its position in the reply to 85, from 1
}
