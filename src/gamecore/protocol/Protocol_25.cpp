// System 25: friends, enemies and the blocked list, friend requests,
// friendliness, gifts and flowers, and the wanted board with its capture and
// revenge fights.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_25(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);  // the friend data
    m.raw(1);  // the friend, enemy and blocked lists
    m.raw(3);  // one friendliness or hatred value changed
    m.enc(4, {I32, STR});  // friend request: role id (0 with a typed name), name
    m.dec(4, {I32, STR});
    m.enc(5, {I32, U16, U16});  // answer a request: requester, answer (1 accepts), add type
    // A friend request: requester id, add type, level, head level, icon, sex,
    // name, guid; the sex byte is handed on last.
    m.dec(5, {I32, I32, I32, I32, U8, U8, STR, STR}).order({0, 1, 2, 3, 4, 6, 7, 5});
    m.enc(6, {I32, STR});  // block a player: role id, name
    m.raw(7);              // one row added to a list
    m.enc(8, {I32, I32});  // remove from a list (1 friends, 2 enemies, 3 blocked): role id, list
    m.dec(8, {I32, I32});  // removed from a list: role id, list
    m.raw(9);              // a friend's online state
    m.enc(12, {STR, I32});
    m.enc(13, {I8});
    // Give an item: friend id, count, then the series and number of the one
    // bag stack given, whatever the count says.
    m.enc(15, {I32, U16, keyed({{"serise", I64}, {"number", I16}})});
    m.enc(16, {U8, I32, I32});  // publish a wanted notice: kind, enemy id, publisher id
    m.enc(17, {I32, I32});      // capture a wanted player: enemy id, publisher id
    m.dec(17, {I32, I32});      // capture answer
    m.enc(18, {U32});           // revenge fight on an enemy
    m.raw(18);                  // revenge answer
    m.enc(19);                  // the wanted board
    m.raw(19);                  // the wanted board
    m.enc(20, {I8});
    m.dec(20, {STR, U32});  // the wanted-publish window on an enemy: name, id
    m.enc(21, {I8, I32});
    m.dec(21, {I32, I32, I8, I32});  // a wanted entry's state: enemy, publisher, state, time
    m.enc(22, {I8, I32});
    m.dec(22, {I32, I32});
    m.enc(23, {I32, STR, I32});
    m.raw(23);  // wanted entries added
    // Refresh a wanted entry: enemy id, publisher id. The server's layout has
    // the enemy's role id in one signed byte; an id the byte cannot hold is
    // logged before it goes out cut.
    m.enc(24, {I32, I32});
    m.enc(24, {I8, I32}).logCut();
    m.dec(24, {I32, I32, I32});  // a wanted entry escapes: enemy, publisher, escape time
    m.enc(25);                   // entered the revenge fight's dungeon
    m.dec(26, {I8, U32});        // a capture fight's result and amount
    m.enc(27);                   // leave the friend fight dungeon
    m.enc(28);                   // the gift counts
    m.raw(28);                   // the gift counts per friend
    m.enc(29);                   // the revenge count and time
    m.dec(29, {U16, I32});       // revenges used, seconds to ask again
    m.dec(30, {U16});            // captures used
    m.enc(31, {I32, U8, I32});   // send flowers: friend id, kind (0 from the bag, 1 bought), item id
}
