// System 184: head marks over entities and the position of an entity.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_184(CatalogueModule& m) {
    using namespace wire;
    m.raw(1);                   // the head marks of all entities
    m.raw(2);                   // one head mark gained or lost
    m.enc(3, {I64}).noCheck();  // ask where an entity is: entity handle
    m.raw(3);                   // the entity's position
}
