// System 255: logging in, the role list, role creation and entry.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_255(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I32, STR, STR});             // nothing sends through it: the session writes (255, 1) itself
    m.dec(1, {U8});                        // never reached: the session consumes the reply
    m.enc(2, {STR, I8, I8, I8, I8, STR});  // create a role: name, sex, job, icon, camp, platform tag
    m.dec(2, {I32, U8});                   // role id, error code
    m.enc(3, {I32});                       // delete a role
    m.dec(3, {I32, I8});                   // role id, error code
    m.enc(4);                              // role list request
    m.raw(4);                              // role list
    m.enc(5, {I32, STR});                  // enter the game: role id, platform tag
    m.dec(5, {U8});                        // error code
    m.enc(6, {U8});                        // random name request: sex
    m.dec(6, {U8, U8, STR});               // error code, sex, name
    m.enc(7);
    m.dec(7, {U8, U8});  // error code, job
    m.enc(8);
    m.dec(8, {U8, U8});    // error code, camp index
    m.enc(9, {I32, STR});  // exit request (the session also writes this layout on reconnect)
    m.dec(9, {I32, STR, I32, STR});
    m.noEncoder(10, {I32, I32});  // server id twice: written by the network session
}
