// System 48: the tower (player data, floors, the floor's time and result,
// sweeping, rankings). Only request 6 carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_48(CatalogueModule& m) {
    using namespace wire;
    m.enc(5).noCheck();  // the tower's player data
    // Highest floor today, swept floor, next passed, sweepable floors, sweeps
    // left, the server's top floor and its player's name.
    m.dec(5, {I16, I16, U8, I16, I16, I32, STR});
    m.enc(6, {I32});         // enter at a floor
    m.dec(6, {I16, U32});    // current floor, total time
    m.enc(7).noCheck();      // the next floor
    m.dec(9, {I8, I32});     // result flag, current floor
    m.enc(12).noCheck();     // the tower ranking
    m.raw(12);
    m.enc(15).noCheck();     // sweep
    m.enc(17).noCheck();     // the server-opening tower ranking
    m.raw(17);
    m.enc(18).noCheck();     // the floor's time again
}
