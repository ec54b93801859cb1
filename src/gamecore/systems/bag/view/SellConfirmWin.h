// The sell-count dialog "sellItemWin": how many of one item to sell, from 1
// to the count held. The buttons step the count round (below 1 to the
// maximum, above the maximum to 1); typed text is taken only as a whole
// number, capped at the maximum, and an empty field is 0. "sureBtn" runs the
// callback, which reads getSellCount, and hides the dialog.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Text;
class TextField;
}  // namespace engine

class SellConfirmWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::sellItemWin;
    static constexpr const char* kLayout = "bag/sellItemWin";
    static constexpr int kStartCount = 99;

    SellConfirmWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    static std::shared_ptr<SellConfirmWin> open();

    // The maximum and the count both become max.
    void setItemInfo(int max, std::string itemName);
    // "sellCount" shows the count, empty for 0.
    void setcontent();
    void setCallBack(std::function<void()> fn);
    int getSellCount() const { return count_; }
    int getMaxCount() const { return maxCount_; }

    void onSure();
    void onCancel();
    void onReduce();
    void onAdd();
    // The field's text after an insertion or a deletion.
    void onTyped(std::string_view text);

    const std::shared_ptr<engine::TextField>& countField() const { return field_; }


private:
    std::shared_ptr<engine::TextField> field_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> max_;
    int count_ = kStartCount;
    int maxCount_ = kStartCount;
    std::function<void()> callback_;
};
