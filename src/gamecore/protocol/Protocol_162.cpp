// System 162: a family whose feature lies outside the client; the fields go by
// type and position. Requests 3, 4, 9 and 10 carry the argument check; 11 is
// an int16 count and then exactly that many int16 of its list, unchecked.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_162(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.raw(1);
    m.enc(2).noCheck();
    m.raw(2);
    m.enc(3, {I16});
    m.enc(4, {I8, I8});
    m.raw(5);
    m.raw(6);
    m.raw(8);
    m.enc(9, {I8, I8, I16});
    m.raw(9);
    m.enc(10, {I8, I8});
    m.raw(10);
    m.enc(11, {list(I16, plain(I16))}).noCheck();
    m.enc(12).noCheck();
    m.raw(12);
}
