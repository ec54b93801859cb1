// System 57: a family whose feature lies outside the client. Request 4 takes
// an id, written as one int32, and carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_57(CatalogueModule& m) {
    using namespace wire;
    m.raw(1);
    m.raw(2);
    m.enc(3).noCheck();
    m.raw(3);
    m.enc(4, {I32});
    m.raw(4);
}
