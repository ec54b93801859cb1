// System 20: the dungeons (experience dungeon, treasure wave dungeon, the
// statistics every dungeon HUD shows, personal boss, boss forbidden ground,
// couple trial, child trial). The requests with arguments carry the argument
// check, but for 85 to 87; the check of 62 runs in every build.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_20(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I16, I16});
    m.raw(1);
    m.enc(2).noCheck();  // leave the dungeon (the client leaves with (26, 33))
    m.raw(2);
    m.enc(3, {I16});
    m.raw(3);
    m.enc(4, {I32, I8});
    m.raw(4);
    m.enc(5, {I32, list(I16, plain(I32))});
    m.raw(5);
    m.enc(6, {I8, I16});
    m.raw(6);
    m.enc(7).noCheck();
    m.raw(7);
    m.enc(8, {I32, I32});
    m.raw(8);
    m.raw(9);
    m.enc(10).noCheck();         // the experience dungeon's data
    m.dec(10, {U8, U32});        // entries left, unclaimed base experience
    m.enc(11, {U8});             // enter the experience dungeon: mode index from 0
    m.raw(11);
    // Wave progress: wave, total kills, total experience, kills in the wave, battle time.
    m.dec(12, {U8, I16, I32, I16, I32});
    // Result: end kind, experience, damage, waves, time passed, mode index.
    m.dec(13, {U8, I32, I32, U8, I32, U8});
    m.enc(14).noCheck();
    m.raw(14);
    m.enc(15).noCheck();          // entry and purchase counts
    m.dec(15, {U8, U8});          // entries left, purchases left
    m.enc(16).noCheck();          // the treasure wave dungeon's data
    m.dec(16, {U8, U8, U8, U8});  // entries left, count, index, extra count
    m.enc(17).noCheck();          // enter the treasure wave dungeon
    m.raw(17);                    // fight progress
    m.enc(18).noCheck();          // quit the treasure wave dungeon
    m.raw(18);                    // end of the dungeon
    for (int sub : {19, 20, 21, 22}) m.enc(sub).noCheck();
    m.dec(20, {I8});
    for (int sub : {21, 22, 23, 24}) m.raw(sub);
    m.dec(25, {U8, I32});
    m.raw(26);  // dungeon statistics: kind, its text and number, position
    m.dec(27, {U32, U32, U8, U8, U16, U8});
    for (int sub = 28; sub <= 43; ++sub) {
        if (sub >= 30 && sub <= 37) m.enc(sub, {U8});
        m.raw(sub);
    }
    m.enc(44, {U8, U8});  // claim the unclaimed experience: claim type, source
    m.raw(44);            // granted; the payload is not read
    for (int sub : {45, 46, 48}) m.enc(sub).noCheck();
    m.enc(49, {I32}).log("发送请求20,49").logArgs();
    for (int sub : {45, 46, 47, 48, 49, 52, 53, 54}) m.raw(sub);
    for (int sub : {50, 51, 52}) m.enc(sub).noCheck();
    m.raw(55);  // personal boss dungeon data
    m.raw(56);  // the boss's HP
    for (int sub : {60, 61}) m.enc(sub).noCheck();
    m.enc(62, {U8}).checkAlways();
    m.enc(63, {U8});
    m.enc(64).noCheck();
    m.enc(65, {U8});
    for (int sub = 60; sub <= 66; ++sub) m.raw(sub);
    m.enc(67, {U8});  // a floor's bosses: floor
    m.raw(67);
    m.enc(68, {U8, U8, U8});  // enter at a boss: floor, boss index, entry kind
    m.raw(69);                // the current floor's bosses
    m.raw(70);                // the boss's HP and owner
    m.enc(71).noCheck();      // the bosses of all floors
    m.raw(71);
    m.raw(72);
    m.raw(73);
    m.enc(74).noCheck();
    m.raw(74);
    m.enc(75).noCheck();
    m.raw(75);
    m.enc(76).noCheck();  // couple trial window data
    m.enc(77, {I32});     // invite to the couple trial: invitee
    m.enc(78, {I32, U8}); // answer an invitation: inviter, 1 accept / 2 refuse
    m.enc(80).noCheck();  // leave the couple-trial team
    m.enc(81).noCheck();  // couple-trial dungeon data
    for (int sub = 76; sub <= 83; ++sub) m.raw(sub);
    m.enc(84).noCheck();  // child-trial list
    m.raw(84);
    m.enc(85, {U8}).noCheck();  // sweep a child trial
    m.enc(86, {U8}).noCheck();  // reset a child trial
    m.enc(87, {U8}).noCheck();  // enter a child-trial dungeon
    m.raw(88);                  // targets and start time
    m.raw(89);                  // a target's progress
    m.raw(90);                  // result
    for (int sub : {100, 101, 103, 104}) m.enc(sub).noCheck();
    for (int sub : {101, 102, 103, 104}) m.raw(sub);
}
