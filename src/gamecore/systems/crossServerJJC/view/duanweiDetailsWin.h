// The tier details "duanweiDetailsWin": five family buttons (one selected)
// and the tiers of the selected family, each with its name, the score it
// starts at and the honour it pays.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

class duanweiDetailsWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::duanweiDetailsWin;
    static constexpr const char* kLayout = "csd/crossServerCcj/duanweiDetailsWin";
    static constexpr const char* kRowLayout = "csd/crossServerCcj/duanweiNode";
    static constexpr const char* kNormal = "ui/common_/btn_white.png";
    static constexpr const char* kSelected = "ui/common_/btn_yellow2.png";
    static constexpr int kFamilies = 5;
    static inline const std::array<const char*, kFamilies> kFamilyNames{"青铜段位", "白银段位", "黄金段位", "白金段位",
                                                                        "钻石段位"};

    duanweiDetailsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static std::shared_ptr<duanweiDetailsWin> find();

    // Selects family n (1 to 5) and lists its tiers.
    void selectFamily(int n);
    int selected() const { return selected_; }
    const std::shared_ptr<engine::ListView>& list() const { return list_; }

private:
    std::array<std::shared_ptr<engine::Button>, kFamilies> buttons_;
    std::shared_ptr<engine::ListView> list_;
    int selected_ = 0;
};
