// System 142: the festival value exchange (FestivalChaoZhiHuanGouModel): the
// goods list and the purchase of one row. No argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_142(CatalogueModule& m) {
    using namespace wire;
    m.enc(5).noCheck();        // the exchange page's goods
    m.raw(5);                  // opening day, goods rows with prices, purchases left and items
    m.enc(6, {U8}).noCheck();  // buy a row: its identifier from the reply to 5
}
