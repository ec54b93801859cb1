// System 175: the god-devil treasure draw. For now the one request of its
// warehouse that the tooltips send.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_175(CatalogueModule& m) {
    using namespace wire;
    m.enc(79, {list(I32, plain(U64))}).noCheck();  // the warehouse entries to take out: count, each series
}
