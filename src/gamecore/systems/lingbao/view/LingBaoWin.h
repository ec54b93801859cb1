// The spirit treasure window "LingBaoWin": two pages (attack, defence) of five
// treasures each with their names, stages and looping effects (a press opens
// the treasure's level-up window), the page class's summed attributes on six
// lines with their fight value, and the class skill: what the next threshold
// asks, the level of the skill in force and its icon, whose press shows the
// skill's tip. It asks for the treasure list when it opens and draws nothing
// until the answer.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class CsbFileEffect;

class LingBaoWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::LingBaoWin;
    static constexpr const char* kLayoutPath = "lingbao/LingBaoWin";
    static constexpr const char* kTabNormal = "ui/common_/tab_small_top1.png";
    static constexpr const char* kTabSelected = "ui/common_/tab_small_top2.png";
    static constexpr int kFirstEffect = 1027;
    static constexpr int kAttack = 1;
    static constexpr int kDefence = 2;

    LingBaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    static LingBaoWin* find();

    void changeMode(int page);
    void updateView() override;
    int page() const { return page_; }
    // The skill the skill button shows (the one in force, else the class's first).
    std::optional<LingBaoConfig::Skill> shownSkill() const { return shown_; }
    void onSkill();

private:
    void initView();
    void onTab(int page);
    void drawPage(int cls);
    void updateData(const AttributeList& attrs);

    int page_ = kAttack;
    std::optional<LingBaoConfig::Skill> shown_;
    std::array<std::shared_ptr<engine::Button>, 2> tabs_;
    std::array<std::shared_ptr<engine::Widget>, 2> pages_;
    std::array<std::shared_ptr<engine::Text>, 6> attrName_, attrValue_;
    std::shared_ptr<engine::Text> fight_, skillText_, skillLevel_;
    std::shared_ptr<engine::Button> skill_;
    std::vector<std::shared_ptr<CsbFileEffect>> effects_;
};
