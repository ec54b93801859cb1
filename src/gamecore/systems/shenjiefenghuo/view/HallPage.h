// A tab page of the cross-server hall: a plain object (no window) that the
// hall builds the first time its tab is chosen and keeps until the hall goes.
// The hall adds its view to the content panel; the optional hooks run after
// each selection (update), when a tab switch hides it (onHide) and when the
// hall is destroyed (destroy).
// Game thread only.
#pragma once

#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"

class HallPage {
public:
    virtual ~HallPage() = default;
    virtual engine::WidgetPtr getView() const = 0;
    virtual void update() {}
    virtual void onHide() {}
    virtual void destroy() {}
};
