// System 59: a family whose feature lies outside the client. No argument
// check; 7, 8 and 9 take one value (an index, an id, a number of times) and go
// out as the header alone. Every reply is passed on unread.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_59(CatalogueModule& m) {
    for (int sub = 1; sub <= 6; ++sub) {
        m.enc(sub).noCheck();
        m.raw(sub);
    }
    for (int sub = 7; sub <= 9; ++sub) {
        m.enc(sub).ignoresArgs().noCheck();
        m.raw(sub);
    }
}
