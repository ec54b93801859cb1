// System 18: a family whose feature lies outside the client. Request 1 takes
// one number and goes out as the header alone, without the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_18(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).ignoresArgs().noCheck();
    m.raw(1);
    m.enc(2, {U8});
}
