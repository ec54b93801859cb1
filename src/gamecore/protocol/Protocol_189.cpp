// System 189: a family whose feature lies outside the client. Request 1 is a
// uint8 count and then exactly that many int32 of its list; the argument check
// asks for a number and a list.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_189(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {list(U8, plain(I32))});
    m.raw(1);
}
