// System 172: team dungeons, the advancement dungeons, the couple-trial
// entry, the immortals-and-demons battlefield and the wedding banquet. The
// requests with arguments carry the argument check, but for 100 and 142.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_172(CatalogueModule& m) {
    using namespace wire;
    m.enc(65, {I32, I32});
    m.raw(65);
    m.enc(68, {I32});
    m.enc(69, {I32});
    m.raw(69);
    m.raw(70);
    m.enc(71, {U32, I32});
    m.raw(71);
    m.enc(72).noCheck();
    m.raw(72);
    m.raw(73);
    m.enc(74, {U32, I32});
    m.raw(75);
    m.enc(76).noCheck();
    m.raw(76);
    m.enc(77, {U32, I8, I32});
    m.enc(78, {U32, I8});
    m.raw(78);
    m.raw(79);
    m.enc(80, {I32, I32, U32});
    m.raw(80);
    m.enc(81).noCheck();
    m.enc(82, {I32, I8, U32});
    m.raw(82);
    m.raw(83);
    m.raw(84);
    m.raw(85);
    m.enc(86).noCheck();
    m.enc(87).noCheck();
    m.raw(88);
    m.enc(100, {I32, I8}).noCheck();  // enter the couple-trial dungeon: dungeon id, difficulty
    m.enc(125, {I8});                 // an advancement dungeon's counts: index 1..7
    // Index, entries left, resets left, extra count, quick-clear flag.
    m.dec(125, {I8, I8, I8, I8, I8});
    m.enc(126, {I8, I8});  // buy entries: index, count
    m.dec(126, {I8, I8, I8, I8, I8});
    m.enc(127, {I8});                  // enter an advancement dungeon
    m.dec(127, {I8, I16});             // index, time left
    m.dec(128, {I16, I16, I32, I32});  // result: index, difficulty, kills, time passed (0 failed)
    m.enc(129).noCheck();              // enter the battlefield
    m.enc(130).noCheck();              // leave the battlefield
    m.dec(131, {I16});
    m.raw(132).log("服务器响应172.132");
    m.dec(133, {I8, I32});
    m.dec(134, {I16, I32});
    m.dec(135, {U32, I8, U32, U32, U32});
    m.enc(136).noCheck();  // the battlefield ranking
    m.raw(136);
    m.dec(137, {I32, I32});
    m.enc(138).noCheck();
    m.dec(139, {I16});             // the battlefield's count
    m.enc(140).noCheck();          // the battlefield of a quest
    m.enc(142, {U32}).noCheck();   // enter a wedding banquet: its handle
    m.raw(142);                    // the banquet's data
    m.enc(143).noCheck();          // the closing talk
    m.raw(144);                    // the tasting count
    m.enc(145).noCheck();          // a blessing
    m.dec(202, {I8, I32});         // goal progress: goal index, count
}
