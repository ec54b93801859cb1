// System 12: the fixed-price mall.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_12(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I8, I32, I32});          // shop label, shop row id, count; buy count items of that row
    m.raw(1);                          // result of a purchase
    m.enc(7);                          // no sender in the client
    m.enc(8, {list(I32, records())});  // no sender in the client
    m.enc(11, {I8});                   // shop label; the bought counts of that label
    m.raw(11);                         // bought counts per shop row
}
