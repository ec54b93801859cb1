// System 154: the three-realms team dungeon (own data and rewards, ranking,
// the board of tiles, buff removal, the pass result, and the dungeon's own
// teams). Only the requests 1 to 8, 51, 53, 60, 61 and 63 carry the
// argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_154(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I32, I32});
    m.raw(1);
    m.enc(2, {I32, U8});
    m.dec(2, {U8});
    m.enc(3, {I32});
    m.dec(3, {I32, I32});
    m.enc(4, {I32});
    m.enc(5, {U32});
    m.dec(5, {I32, STR, U8, I32, I32});
    m.enc(6, {I32});
    m.enc(7, {I32});
    m.enc(8, {I32});
    m.enc(50).noCheck();  // own three-realms data
    m.raw(50);
    m.enc(51, {I32});  // claim a reward: index
    m.raw(51);
    m.enc(52).noCheck();  // ranking
    m.raw(52);
    m.enc(53, {I32, I32, I32});  // remove a buff: player entity id, buff id, level
    m.raw(53);                   // pass result
    m.enc(54).noCheck();         // enter the dungeon
    m.raw(54).log("154, 54");    // the board's tiles
    m.raw(55);                   // stepping on a tile
    m.raw(56);                   // stage data
    m.raw(57);                   // buff removal result
    m.raw(58);                   // to the third stage
    m.enc(60, {I32});            // create a team: dungeon id
    m.enc(61, {I32, U32});       // join a team: dungeon id, team id
    m.enc(62).noCheck();         // leave the team
    m.raw(62);
    m.enc(63, {I32});              // expel a member
    m.enc(64).noCheck();           // join any open team
    m.enc(65, {I32}).noCheck();    // own team: dungeon id
    m.raw(65);
    m.enc(66, {I32}).noCheck();    // team setting (0 anyone, 1 the leader agrees)
    m.raw(66);
    m.enc(67, {U32}).noCheck();    // apply to a team
    m.raw(67);                     // application list
    m.enc(68).noCheck();           // applications
    m.enc(69, {I32, U8}).noCheck();  // decide: player id, decision
    m.enc(70, {I32, I32}).noCheck();  // invite: dungeon id, player id
    m.raw(70);                        // an invitation received
    m.enc(71, {I32, U32, I32, I8}).noCheck();  // answer: dungeon, team, inviter, answer
    m.enc(72).noCheck();                       // clear the applications
    m.enc(73, {I32}).noCheck();                // the window was closed: dungeon id
}
