// System 174: the entry into timed activities, the mystery store, the
// dragon-cave board and the linglong illusion boards. Only requests 217 and
// 218 carry the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_174(CatalogueModule& m) {
    using namespace wire;
    m.enc(53).noCheck();
    m.raw(54);
    m.enc(55, {I16}).noCheck();
    m.enc(56).noCheck();
    m.raw(57);
    m.enc(58).noCheck();
    m.dec(59, {I32});
    m.enc(60, {I32}).noCheck();
    m.enc(61).ignoresArgs().noCheck();
    m.raw(62);
    m.enc(63).ignoresArgs().noCheck();
    m.raw(64);
    m.enc(65).ignoresArgs().noCheck();
    m.enc(66).noCheck();
    m.raw(67);
    m.enc(68, {I32}).noCheck();
    m.enc(69).noCheck();
    m.raw(70);
    m.enc(71).noCheck();
    m.raw(72);
    m.enc(73, {I32}).noCheck();
    m.enc(74).noCheck();  // the mystery store's data
    m.raw(74);
    m.enc(75, {U8}).noCheck();  // refresh the goods: 1 free, 2 paid
    m.enc(76, {U8}).noCheck();  // buy: goods index
    m.enc(77).noCheck();        // reward preview
    m.raw(77);
    m.enc(212, {I32, opt(I32)}).noCheck();
    m.enc(213, {I32, opt(I32)}).noCheck();  // enter a timed activity: activity id, scene id when given
    m.enc(214).noCheck();
    m.raw(214);
    m.enc(216).noCheck();  // the dragon-cave board
    m.raw(216);
    m.enc(217, {U8});  // roll: 0 free, 1 hunt item, 2 gold
    m.raw(217);
    m.enc(218, {U8});  // open the chest at a position
    m.raw(218);
    m.enc(219).noCheck();  // reset the board
    m.raw(219);
    m.enc(220, {I8}).noCheck();      // a board's view: board kind
    m.raw(220);
    m.enc(221, {I8, I8}).noCheck();  // play: board kind, play kind
    m.raw(221);
    m.enc(222, {I8, I8}).noCheck();  // refresh: board kind, refresh kind
    m.raw(222);
    m.enc(223, {I8}).noCheck();      // claim: board kind
    m.raw(223);
}
