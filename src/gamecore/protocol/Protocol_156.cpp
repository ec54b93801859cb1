// System 156: the daily container's operational pages (the cumulative and
// single recharge, the hundredfold rebate, the spending gift, the spending
// wheel, the treasure bowl and the daily limited purchase). The kind byte
// names the page's event; see docs/protocol.md for the bodies.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_156(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U8});      // a tier event's data: kind
    m.raw(1);            // kind, amount, tiers
    m.enc(2, {U8, U8});  // claim a tier: kind, tier (from 1)
    m.enc(3, {U8});      // a draw board: kind
    m.raw(3);            // kind, amount, step, cost, draws left, sectors, the last hit
    m.enc(4, {U8});      // draw once: kind
    m.enc(5);            // the day's limited goods
    m.raw(5);            // goods
    m.enc(6, {U8});      // buy one of the goods: its index
}
