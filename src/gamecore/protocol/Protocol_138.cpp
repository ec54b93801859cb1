// System 138: the all-server treasure boss and the falling red bags, the hunt,
// the melee, the daily first top-up, the melee's last result and the sect's
// territory fruit. The requests 11 to 14, 31 to 33 and 39 to 41 carry the
// argument check. The treasure-boss requests always name boss 1.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_138(CatalogueModule& m) {
    using namespace wire;
    m.dec(1, {I8});                     // a boss red bag appeared: index
    m.enc(2, {fixed(U8, 1)}).noCheck();  // damage award states of the boss
    m.raw(2);
    m.enc(3, {U8}).noCheck();
    m.dec(3, {I32});                         // own damage
    m.enc(4, {fixed(U8, 1), U8}).noCheck();  // claim a boss red bag: boss, bag index
    m.enc(5, {fixed(U8, 1), U8}).noCheck();  // claim a damage award: boss, award index
    m.dec(5, {I32});                         // a boss red bag was claimed
    m.dec(6, {I8});                          // end countdown
    m.enc(11, {U8});                         // hunt exchange: index
    m.raw(11);
    m.enc(12);  // hunt exchange counts
    m.raw(12);  // hunt experience gained
    m.enc(13);
    m.enc(14);                      // own hunt experience
    m.enc(21, {U8, U8}).noCheck();  // claim a falling red bag: activity id, index
    m.raw(21);                      // red bags fallen
    m.dec(22, {I8, I8, I8});        // a red bag changed: activity id, index, state
    m.enc(31);
    m.enc(32);  // leave the melee
    m.enc(33);  // melee ranking
    m.raw(33);
    m.raw(34);
    m.raw(35);
    m.raw(36);
    m.raw(37);
    m.raw(38);
    m.enc(39, {I8});  // claim a daily first top-up reward (1 or 2)
    m.raw(39);        // daily first top-up state
    m.enc(40);        // asks for the first top-up state
    m.raw(40);
    m.enc(41);  // the melee's last result
    m.raw(41);
    m.enc(42).noCheck();  // fruit panel
    m.raw(42);
    m.enc(43, {I32}).noCheck();  // one territory's fruit: scene id
    m.raw(43);
    m.enc(44).noCheck();  // contribution ranking
    m.raw(44);
    m.enc(45).noCheck();
    m.enc(46, {I32}).noCheck();  // plunder: scene id
    m.enc(47).noCheck();         // collect panel
    m.raw(47);
    m.enc(48).noCheck();  // collect
    m.enc(49).noCheck();  // plunder record
    m.raw(49);
    m.enc(50).noCheck();  // train panel
    m.raw(50);
    m.enc(51, {I32, I32}).noCheck();  // train: material item id, count
    m.enc(52).noCheck();              // protect
    m.raw(53);
    m.raw(54);
    m.raw(55);
    m.enc(56).noCheck();  // label colours
    m.raw(56);
    m.raw(57);
    m.enc(58, {I32}).noCheck();  // plunders left: scene id
    m.raw(58);
}
