// The player-property record read by the actor property table. Apart from
// the rest of the record because it needs the actor class: the receive-path
// fuzzer, which compiles the wire records alone, reads by rows of its own.
#include "gamecore/entity/Actor.h"
#include "gamecore/struct/PlayerEntity.h"

PlayerEntity::PlayerEntity(native::NetPacket& pack) {
    for (const Actor::PropertyRow& row : Actor::GAMEOBJECT_PROPERTYS()) read(pack, row.name, row.type);
}
