// System 0: the scene and its entities.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_0(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U32, U32});
    m.dec(1, {I32, I32, I32});  // scene id, x, y
    m.enc(2, {U32});            // heartbeat: client clock reading in seconds
    m.raw(2);                   // creates a non-player entity
    m.enc(3, {I64});            // the hero's new target
    m.raw(3);                   // creates the hero
    m.enc(4);
    m.raw(4);                  // creates another player
    m.enc(5, {I64, U8, U32});  // NPC handle, quest action, quest id
    m.dec(5, {I64});           // entity removed
    m.enc(6, {U64, U8, I32});  // NPC handle, button index, message id
    m.raw(6);                  // property changes of a player
    m.enc(7, {U32});
    m.raw(7);                             // property changes of the hero
    m.enc(8);                             // server time request
    m.enc(8);                             // defined twice: the later entry is in effect, both are empty
    m.dec(8, {I64, I32, I32});            // entity stops at the point
    m.dec(9, {I64, I32, I32, I32, I32});  // entity moves
    m.dec(10, {U32});                     // heartbeat answer: server time
    m.dec(11, {U8, I64, U8, U32});        // answer to a quest action at an NPC
    m.enc(12, {I32});
    m.dec(12, {U8, U8, STR});              // window id, open or close, parameter
    m.dec(13, {U16, U16, I32, I32, I32});  // enter scene
    m.dec(14, {I64, I32, I32, U64, I8});   // HP change
    m.dec(15, {I64});                      // entity stops in place
    m.dec(16, {I64, U8, U16, U16, U8});
    m.dec(17, {I64});
    m.dec(18, {I64, U16, U8, U8, U16, U16, I64, U16, U16});  // entity uses a skill
    m.dec(19, {I64, I64, U8, U16, I32});
    m.dec(20, {I64});
    m.raw(22);                                     // dialog asked by the server
    m.dec(23, {U64, U16, U16, U16, U16, U8, U8});  // entity teleports or jumps
    m.dec(24, {U8, U8, U32, U32, U32});
    m.dec(25, {I64, U8});
    m.dec(26, {I64, U8, U8, U16});
    m.dec(27, {I64, U16, U8, U16, U32, U32});
    m.raw(28);
    m.raw(29);
    m.dec(31, {U64, U32});
    m.dec(32, {I16, I16, U16, U32});
    m.dec(33, {U64, U8});  // quest mark over an NPC
    m.dec(34, {I64});
    m.noEncoder(35);  // dead entities: the scene model's request has no encoder
    m.dec(35, {I8});
    m.dec(36, {I64, U16, U16, I8});
    m.dec(37, {I64, U32});
    m.dec(38, {U32});
    m.dec(39, {U64, U8, U16});
    m.dec(40, {U64, STR});  // entity renamed
    m.raw(41);
    m.dec(42, {U16, U16});
    m.raw(43);
    m.dec(44, {I64});
    m.dec(45, {I32, U32});
    m.dec(46, {I32});
    m.dec(47, {I32, I8, U32});
    m.dec(48, {U64, U8});
    m.dec(49, {U32, U32, U32});
    m.dec(50, {I32, I32});
    m.dec(51, {I64});
    m.raw(52).log("响应服务器0,52");  // creates a monster in player form
    m.none(53);
    m.raw(54);             // cross-server update of the hero
    m.dec(55, {U8, I32});  // server opening time
    m.raw(56);             // result of a skill use
    m.enc(57);             // search for monsters
    m.raw(57);             // monster search answer
    m.raw(58);
    m.raw(59);  // feature open state
    m.raw(60);
    m.noDecoder(61, {STR});  // reconnect key: read by the network session
    m.noDecoder(62, {I8});   // reconnect result: read by the network session
    m.raw(63);               // appearance change of a robot player
    m.enc(64, {I32, I32});   // server sync range
    m.raw(64);               // account signed in elsewhere
}
