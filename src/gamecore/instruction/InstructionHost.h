// What the new-player guide asks of the windows it points into: a window
// named by a step as the host of a component turns a component id into its
// widget and the world point the guide centres on; a window whose widgets
// the guide may press gives them by name. Windows implement the interfaces
// they offer; the guide asks for them at run time.
// Game thread only.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"

// A component found for the guide: the widget (none for a fixed point) and
// the world point of the target's centre.
struct GuideComponent {
    engine::WidgetPtr widget;
    engine::Vec2 pos;
};

class InstructionComponentHost {
public:
    virtual ~InstructionComponentHost() = default;
    virtual std::optional<GuideComponent> find_component(int id) const = 0;
};

class InstructionChildHost {
public:
    virtual ~InstructionChildHost() = default;
    virtual engine::WidgetPtr getInstructionChild(std::string_view name) const = 0;
};

// The equipment wash window: its guide positions 1 and 2 (lower-left corners
// of the attribute boxes a wash step points at).
class InstructionWashHost {
public:
    virtual ~InstructionWashHost() = default;
    virtual std::optional<engine::Vec2> getGuidePos(int index) const = 0;
};

// A window that offers click routines the guide's steps and tips name
// ("BagWin:clickInstructionJianDingItem" runs as
// runInstructionRoutine("clickInstructionJianDingItem") on the open bag);
// false when it has no such routine.
class InstructionRoutineHost {
public:
    virtual ~InstructionRoutineHost() = default;
    virtual bool runInstructionRoutine(std::string_view routine) = 0;
};
