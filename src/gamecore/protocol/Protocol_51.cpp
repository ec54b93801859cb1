// System 51: a family whose feature lies outside the client: one request
// without fields and its reply, which hands no values.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_51(CatalogueModule& m) {
    m.enc(1).noCheck();
    m.none(1);
}
