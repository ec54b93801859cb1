// System 138: the first top-up. Only the state query is sent yet.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_138(CatalogueModule& m) {
    m.enc(40);  // asks for the first top-up state
}
