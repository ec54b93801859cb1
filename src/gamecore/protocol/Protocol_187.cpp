// System 187: a family whose feature lies outside the client: one request
// without fields and its reply, passed on unread.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_187(CatalogueModule& m) {
    m.enc(1).noCheck();
    m.raw(1);
}
