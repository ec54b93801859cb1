// System 23: the warehouse. Pages go on the wire as the page number minus 1; 64-bit fields are stack
// series, given as decimal text.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_23(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);                              // asks for the whole warehouse
    m.raw(1);                              // the whole warehouse
    m.enc(2, {I64});                       // series; moves a bag stack into the warehouse
    m.raw(2);                              // a stack enters the warehouse
    m.enc(3, {I64});                       // series; moves a warehouse stack into the bag
    m.dec(3, {I64});                       // series; a stack leaves the warehouse
    m.enc(4, {I64});                       // series; discards a warehouse stack
    m.dec(4, {I64, U8});                   // series, new count; a stack's count changes
    m.enc(5, {U8, U8}).check({"number"});  // warehouse page, number of cells; opens warehouse cells
    m.enc(9);                              // no sender in the client
    m.enc(10, {I64, U8});                  // no sender in the client
}
