// System 33: the magic treasures. Every encoder runs the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_33(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I8});                                    // treasure kind; asks for the treasure list
    m.raw(1);                                          // the treasure list, kept in server order and by index
    m.enc(2, {I16});                                   // treasure index; activate
    m.raw(2);                                          // result of switching the fighting treasure
    m.enc(3, {I16, U8});                               // treasure index, auto-buy flag; train the treasure's stars
    m.raw(3);                                          // index of the fighting treasure
    m.enc(4, {I16});                                   // treasure index; make that treasure the fighting one
    m.raw(4);                                          // one treasure record
    m.enc(5, {I16, U8});                               // treasure index, auto-buy flag; break through to the next stage
    m.raw(5);                                          // the formation slots
    m.enc(6, {list(U8, plainOrZero(I16))});            // no sender in the client
    m.raw(6);                                          // activation states by treasure index
    m.enc(7, {I16});                                   // treasure index; reqBattleFabao of FabaoCC
    m.raw(7);                                          // config id of a treasure just activated
    m.enc(8, {I16, I32, I8});                          // no sender in the client
    m.raw(8);                                          // guide notice (nothing is read)
    m.enc(9, {I16});                                   // no sender in the client
    m.raw(9);                                          // open state of the treasure system
    m.enc(10, {I16, I8});                              // treasure index, formation position; no sender in the client
    m.dec(10, {U8, U8, I32, STR, U8, I32, U16, U32});  // no handler in this system
    m.enc(11, {I8});                                   // no sender in the client
    m.dec(11, {U8, U8});                               // no handler in this system
    m.enc(12, {I8});                                   // money type; no sender in the client
    m.dec(12, {U8});                                   // no handler in this system
    m.enc(13, {I16});                                  // no sender in the client
    m.raw(13);                                         // no handler in this system
    m.enc(14, {I8});                                   // no sender in the client
    m.dec(14, {I32, I32});                             // no handler in this system
    m.dec(15, {I32, U64, STR});                        // no handler in this system
    m.raw(16);                                         // no handler in this system
    m.none(17);                                        // no handler in this system
}
