// The property table of other players and mirrors: the shared rows paired
// with the player figure's setters.
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/struct/PlayerPropertyRows.h"

namespace {

#define AVATAR_PROPERTY_ROW(field, wire, setter) FIGURE_PROPERTY_ROW(Avatar, field, wire, setter)

const std::vector<Actor::PropertyRow>& rows() {
    static const std::vector<Actor::PropertyRow> table = {PLAYER_PROPERTY_ROWS(AVATAR_PROPERTY_ROW)};
    return table;
}

#undef AVATAR_PROPERTY_ROW

}  // namespace

const std::vector<Actor::PropertyRow>& Avatar::PLAYER_PROPERTYS() {
    return rows();
}

const Actor::PropertyRow* Avatar::playerPropertyRow(int rowNumber) {
    return rowIn(rows(), rowNumber);
}
