// System 80: the VIP service's state, a family whose feature lies outside the
// client. Reply 1 is the yuanbao the role has recharged in all (int32),
// passed on unread to the VIP model.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_80(CatalogueModule& m) {
    m.raw(1);
}
