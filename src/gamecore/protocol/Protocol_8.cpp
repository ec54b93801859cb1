// System 8: the bag. The requests of the bag model and the server's bag messages; the payloads of the
// whole-packet messages are read by the bag model.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_8(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I64, I32});                    // no sender in the client
    m.dec(1, {I64, I8});                     // series, bag type; a stack leaves the bag
    m.enc(2);                                // asks for the whole bag
    m.raw(2);                                // a stack enters the bag
    m.enc(3, {I32});                         // no sender in the client
    m.dec(3, {I64, U16, I8});                // series, new count, bag type; a stack's count changes
    m.enc(4, {U8, U8});                      // bag type minus 1, number of cells; opens bag cells
    m.raw(4);                                // one page of the whole bag
    m.dec(5, {U8, I32});                     // no handler in this system
    m.dec(6, {I32});                         // a sale is done
    m.enc(7, {I64, U16});                    // series, count; useItem of ItemModel
    m.raw(9);                                // a stack's data changed, in the bag or worn
    m.dec(10, {U16, U8});                    // item id, result; result of a use
    m.enc(12);                               // asks the server to arrange the bag
    m.raw(14);                               // a stack has expired
    m.dec(22, {I8});                         // number of cells opened; bag cells opened
    m.enc(24, {I32, list(I32, records())});  // no sender in the client
    m.dec(24, {I8, STR});                    // no handler in this system
    m.enc(35, {I32, I32});                   // item id, count; requestCompound of ItemModel
    m.none(35);                              // a compound is done
    m.enc(36, {I64, U16});                   // series, count; requestSellItem of ItemModel
    m.none(36);                              // a sale is done
    m.enc(37);                               // asks for the restore-pill state
    m.raw(38);                               // the restore-pill state
    m.enc(100, {I32, I8});                   // no sender in the client
}
