// The friend window "friendwin": the hero's friends, one row each with the
// head, level, sect, friend level and friendliness progress, and the row's
// buff, chat, flower and more buttons; the tabs to the enemy window, the
// add-friend and request buttons with the request red dot, the check box
// that accepts requests by itself, the friend count and the rule panel.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/model/FriendViews.h"

namespace engine {
class CheckBox;
class ListView;
class Text;
class Widget;
}  // namespace engine

class FriendWin : public GUIWindow, public FriendViews {
public:
    static constexpr const char* kLayout = "social/friendwin";
    static constexpr const char* kRowLayout = "csd/social/Friend_Item";

    FriendWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    // The friend level of a friendliness as the row shows it.
    struct Level {
        int level = 1;
        bool lowest = false;
        bool top = false;
        const FriendConfig::FriendLevel* row = nullptr;
        const FriendConfig::FriendLevel* next = nullptr;
        std::string text;      // "1级", "2级", ..., "满级"
        int percent = 0;       // the bar: friendliness * 100 / next threshold; 100 at the top
        std::string progress;  // "300/1200"; empty at the top
    };
    static Level levelOf(std::uint32_t friendliness);

    void initData() override;
    void initView();
    void updateView() override;
    void updateApplyView() override;
    void updateRed() override;
    // The action panel of the friend last asked about with its "..." button.
    void initBtnView(std::int64_t teamId, std::int64_t sectId) override;
    void showRuleWin();
    std::shared_ptr<engine::ListView> list() const { return list_; }

private:
    std::shared_ptr<engine::Widget> createItem(const FriendRecord& record);
    void registerTouch();
    std::optional<FriendRecord> asked_;
    std::shared_ptr<engine::ListView> buttons_;
    std::shared_ptr<engine::Widget> buttonsBg_;
    std::shared_ptr<engine::ListView> list_, ruleList_;
    std::shared_ptr<engine::Text> number_;
    std::shared_ptr<engine::Widget> notice_, enemyRed_, question_, actionPanel_;
    std::shared_ptr<engine::CheckBox> autoAdd_;
};
