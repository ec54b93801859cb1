// System 132: a family whose feature lies outside the client. No argument
// check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_132(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.raw(1);
    m.enc(2, {U8}).noCheck();
    m.enc(3, {U8}).noCheck();
}
