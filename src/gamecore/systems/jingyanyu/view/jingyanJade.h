// The experience-jade claim window "jingyanyu": the jade's fill, and the three
// claim options (free, bound ingots, ingots) at their rates. The option last
// chosen is one value for the whole client. It is opened with a jade (the
// bag's jade tips and its full-jade tip hand one over): the developer console
// refuses to open it without one, which would show no fill to claim.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/struct/UserItem.h"

class jingyan_Jade : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::jingyanyu;
    static constexpr const char* kLayoutPath = "jingyanyu/jingyanyu";
    static constexpr const char* kNoBound = "您的绑定元宝不足";
    static constexpr std::int64_t kFullJade = 2000000;
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Record, true, "the jade to claim from"};

    jingyan_Jade(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    static jingyan_Jade* find();

    // Shows the jade's fill (capped at its capacity) and remembers its series.
    void textDuration(const UserItem& item);
    void ButtonState(int option, int result);
    void onOption(int option);
    static void setLingquNum(int option) { lingquNum_ = option; }
    static int getLingquNum() { return lingquNum_; }
    std::int64_t series() const { return series_; }

private:
    static inline int lingquNum_ = 1;
    std::int64_t series_ = 0;
};
