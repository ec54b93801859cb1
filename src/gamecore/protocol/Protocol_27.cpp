// System 27: the player market. The checks of the 64-bit listing series want a number, so a series
// given as decimal text logs the check's line in the debug build (the packet still goes out).
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_27(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);                                                        // the hero's own listings
    m.raw(1);                                                        // MarketModel
    m.enc(2, {I64}).check({"number"});                               // listing series; take a listing down
    m.enc(3, {U16});                                                 // item id; requestItemAveragePrice of MarketModel
    m.dec(3, {I32});                                                 // average unit price; shown in the listing window
    m.enc(4, {I64, I8, I32}).check({"number", "number", "number"});  // put a listing up again at a new unit price
    m.enc(5, {I64, I32, I16})
        .check({"number", "number", "number"});  // listing series, unit price, count; buy a listing
    m.dec(5, {I8, I64, I32});                    // result, series of the listing bought, its item id; MarketModel
    m.enc(6, {I8, I8, I8, I8});  // -, category, sort key, second sort key; responseBrowse of MarketModel
    m.raw(6);                    // MarketModel
    m.enc(7, {I64, I8, U32, I16}).check({"number", "number", "number", "number"});  // list a bag stack for sale
    m.enc(8).noCheck().log("开始发送").logAfterSend("发送完毕");  // requestSenderMyStallData of MarketModel
    m.dec(8, {I32});                                              // stall count; the number of listings the hero has up
}
