// The head-mark controller: the messages of system 184. The server puts
// marks over the heads of entities for a while: an image mark (kind 0, a
// number; mark 1 is the picture "icon/title/1.png", other numbers show
// nothing) or a short text (kind 1). A mark can concern an entity out of
// view, so the entity registry keeps one mark record per handle and gives
// the recorded mark to every entity it creates; this controller keeps that
// record in step with the server and adds or removes the marks of entities
// in view. Image mark 1 and the follow position belong to the dungeon that
// hides identities: its model is told of both.
//
// (184, 1) all marks replaces the whole record; (184, 2) one mark edits the
// record of its handle; (184, 3) answers findEntityPos with the followed
// entity's position. A count beyond the bytes of the packet fails before
// anything is allocated; the dispatcher logs it and play goes on.
// Game thread only.
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"

class TitleCC : public ModelSingleton<TitleCC> {
public:
    // Registers (184, 1), (184, 2) and (184, 3), in this order.
    void registerProtocol();

    // Asks where the entity is (184, 3); the answer turns the identity-hiding
    // dungeon's pointer toward it.
    void findEntityPos(std::int64_t handle);

private:
    friend ModelSingleton;
    TitleCC() = default;
};

// The direction in degrees of the vector from point 1 to point 2: the arc
// cosine of x / length (0 to 180), negated when y < 0; 180 when y = 0 and
// x < 0. The two points must differ (0 is returned when they do not).
double getAngle(double x1, double y1, double x2, double y2);
