// System 19: shenluo training (19.200 to 19.202), the ring contest's waiting room (19.1), and entries
// that no feature of the client sends or handles, carried with their wire types.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_19(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U8});                                 // RequestEnterWaitRoom of KuaFuLeiTaiModel
    m.raw(1);                                       // no handler in this system
    m.enc(9, {I32});                                // no sender in the client
    m.dec(9, {I32});                                // no handler in this system
    m.enc(10, {I64});                               // no sender in the client
    m.dec(10, {I64});                               // no handler in this system
    m.enc(11, {I64});                               // no sender in the client
    m.dec(11, {I64});                               // no handler in this system
    m.enc(18);                                      // no sender in the client
    m.dec(18, {I32, I32, I32, I32, U8});            // no handler in this system
    m.enc(19, {I8});                                // no sender in the client
    m.dec(19, {I8, I32, I32, I32, I32, I32, I32});  // no handler in this system
    m.dec(20, {I32});                               // no handler in this system
    m.dec(21, {I32});                               // no handler in this system
    m.raw(22);                                      // no handler in this system
    m.raw(26);                                      // no handler in this system
    m.enc(30);                                      // no sender in the client
    m.raw(30);                                      // no handler in this system
    m.enc(31, {U8});                                // no sender in the client
    m.raw(31);                                      // no handler in this system
    m.enc(32);                                      // no sender in the client
    m.enc(33, {I32});                               // no sender in the client
    m.raw(33);                                      // no handler in this system
    m.enc(50, {U8, U8, U8});                        // no sender in the client
    m.raw(50);                                      // no handler in this system
    m.enc(51);                                      // no sender in the client
    m.raw(51);                                      // no handler in this system
    m.raw(52);                                      // no handler in this system
    m.raw(53);                                      // no handler in this system
    m.enc(54, {U8});                                // no sender in the client
    m.raw(54);                                      // no handler in this system
    m.enc(100);                                     // no sender in the client
    m.raw(100);                                     // no handler in this system
    m.enc(101, {I32});                              // no sender in the client
    m.raw(101);                                     // no handler in this system
    m.enc(200, {U8}).noCheck();                     // line; RequestShenLuoData of ShenLuoCC
    m.raw(200);                                     // one line's shenluo state
    m.enc(201, {U8, U8, U8});                       // line, training kind, auto-buy; RequestXiuLianShenLuo of ShenLuoCC
    m.raw(201);                                     // ends the automatic training (nothing is read)
    m.raw(202);                                     // red-dot kind of one line
}
