// System 1: movement. Sub id 0 is the login-server handshake, which the
// network session writes and reads itself.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_1(CatalogueModule& m) {
    using namespace wire;
    m.noEncoder(0, {STR, STR, I32});                // account name, password, real server id
    m.noDecoder(0, {U8, I32, STR, I32, STR, STR});  // result; the rest only when it is 0
    m.enc(1, {I32, I32, I32, I32});                 // start x, y, destination x, y
    m.enc(2, {U16, U16, U8});                       // teleport request: x, y, kind
    m.enc(3);
    m.enc(4, {I64, I32, I32, I32, I32});      // a companion moves
    m.enc(5, {U16, U16}).noCheck();           // dash
    m.raw(5);                                 // dash result
    m.enc(6, {U16, I16, I16, I8}).noCheck();  // jump: scene id, x, y, kind
    m.dec(6, {U8});                           // jump result
    m.enc(7).noCheck();                       // leave fast travel
    m.enc(8).noCheck();
    m.enc(9).noCheck();                        // enter fast travel
    m.dec(9, {I8});                            // fast travel result
    m.enc(13, {U16, U16, U16, U8}).noCheck();  // teleport from the world map
    m.enc(20, {U8});                           // the hero's mount state: 0 on foot, 1 riding, 2 flying
}
