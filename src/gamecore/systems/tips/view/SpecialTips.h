// The special-item tooltip "specialTips": an item that stands for a look or
// an advancement (fashion, pill, treasure, title, the advancement lines'
// looks) with a preview of what it gives on a background of its kind, its
// name, expiry, up to three base attributes with their fight value, its
// description and get path, and the material buttons of the bag context
// (only for an owned record with a series). Every button click runs its
// action with the item id and the bind flag, then closes the window.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/model/TipsModel.h"

class CsbFileEffect;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class SpecialTips : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::specialTips;
    static constexpr const char* kLayout = "bag/specialTips";
    static constexpr float kFirstButtonY = 8;

    SpecialTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    void setData(int itemId, std::shared_ptr<UserItem> item);
    using GUIWindow::setData;
    // The window's own builder: every row whose condition holds, no red dots,
    // also for items of the no-operation kind.
    void createTipsBtn(const TipsBtnSet* rows, const UserItem* item);
    void addBtn(const std::string& text, std::function<void(int itemId, int bindFlag)> action);
    const std::shared_ptr<UserItem>& getItem() const { return item_; }
    void closeWin();

    const std::vector<std::shared_ptr<engine::Button>>& buttons() const { return buttons_; }
    // The preview made for the item's kind, or nullptr.
    const engine::NodePtr& preview() const { return preview_; }
    const std::shared_ptr<CsbFileEffect>& titleEffect() const { return titleEffect_; }

private:
    void richInto(const std::shared_ptr<engine::Widget>& part, const std::string& markup);

    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Widget> display_;
    std::shared_ptr<engine::Widget> btnPanel_;
    std::shared_ptr<engine::Text> expiryCaption_;
    std::shared_ptr<engine::Text> expiryValue_;
    engine::NodePtr preview_;
    std::shared_ptr<CsbFileEffect> titleEffect_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;
    std::shared_ptr<UserItem> item_;
    int itemId_ = 0;
    float nextButtonY_ = kFirstButtonY;
};
