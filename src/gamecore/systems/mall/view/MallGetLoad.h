// The ways-to-get window "mallgetload": the activities and features that
// yield the currency of the mall sub-tab that offered it (bound yuanbao on
// top tab 2 sub-tab 1, renown and war merit on top tab 4 sub-tabs 1 and 2),
// one line each (layout "csd/xianqipu/xianqipu_item") with a button that
// follows the entry's link; the window stays open after a link.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class ListView;
}

class MallGetLoad : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::mallgetload;
    static constexpr const char* kLayout = "mall/mallgetload";
    static constexpr const char* kLineLayout = "csd/xianqipu/xianqipu_item";
    static constexpr const char* kIcon = "icon/system_icon/34.png";

    MallGetLoad(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    // The row of mallgetload that the mall's last ways-to-get sub-tab names;
    // 0 for none.
    static int rowForMall(int titleIndex, int tabItemIndex);
    const std::shared_ptr<engine::ListView>& list() const { return list_; }

private:
    std::shared_ptr<engine::ListView> list_;
};
