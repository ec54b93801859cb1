// The soul blade and spirit shield window "HunRenLingDunWin": tab 1 the soul blade, tab 2 the spirit shield,
// each a panel of one build ("panel_hunren", "panel_lingdun") with a ring of six stones, the stage, quality
// and name, the capability and attribute lines, the refine progress, the skill list, the cost slot and the
// action controls (activate, refine, automatic refine, breakthrough, pills, two auto-buy boxes).
//
// A panel refresh (FlushPanel) is deferred 0.001 s and never merged; a refresh that fires after the window is
// gone does nothing. Each twin's automatic refining loop ticks every 0.5 s and belongs to the window: it stops
// at six stars, when ingots or items run short, or with the window.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hunrenlingdun/config/HunRenLingDunConfig.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class LoadingBar;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

class BagSlot;
class CsbFileEffect;
class GroupButton;
class Timer;

class HunRenLingDunWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::HunRenLingDunWin;
    static constexpr const char* kLayoutPath = "hunrenlingdun/HunRenLingDunWin";
    // The treasure-chest offer the activation button opens when its items are short (no window of its own yet).
    static constexpr const char* kDigits = "ui/common_/fabao_number.png";
    static constexpr float kAutoInterval = 0.5f;
    static constexpr float kFlushDelay = 0.001f;
    static constexpr int kMoneyIngot = 3;
    static constexpr const char* kNoItems = "材料不足";
    static constexpr const char* kNoIngots = "您的元宝不足，是否前往充值？";
    static constexpr const char* kActivePreview = "激活可获得强力属性";

    HunRenLingDunWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
    // The open window, or none.
    static HunRenLingDunWin* find();

    void active() override;
    ~HunRenLingDunWin() override;
    void destroy() override;

    // ---- frame and tabs ----
    void OnClickRadioTab(int index);
    void FlushRadioBtnTab();
    int selectedTab() const { return selectTab_; }

    // ---- one twin (kind 1 soul blade, 2 spirit shield) ----
    void CuiLianOrTupo(int kind, int operType);
    void CuiLianAuto(int kind);
    void ClickActive(int kind);
    void ClickLingDan(int kind);
    void ClickAutoBuy(int kind, bool tupo);
    // Schedules one refresh of the twin's panel.
    void FlushPanel(int kind);
    void FlushPanelHunRen() { FlushPanel(HunRenLingDunConfig::kHunRen); }
    void FlushPanelLingDun() { FlushPanel(HunRenLingDunConfig::kLingDun); }
    static void SetBtnEnabled(engine::Widget& btn, bool enabled);

    // ---- what the window shows: the auto runs and buys, the skills, the stage effect, the panels ----
    bool autoRunning(int kind) const;
    bool autoBuy(int kind, bool tupo) const;
    std::size_t skillCount(int kind) const;
    int shownStageEffect(int kind) const { return panel(kind).stageEffectId; }
    engine::Layout& panelRoot(int kind) const { return *panel(kind).root; }

private:
    struct Stone {
        std::shared_ptr<engine::Layout> root;
        std::shared_ptr<engine::ImageView> image;
        std::shared_ptr<engine::Widget> base;
        std::shared_ptr<CsbFileEffect> lit;
        std::shared_ptr<CsbFileEffect> preview;
        std::shared_ptr<CsbFileEffect> line;
    };
    struct SkillItem {
        HunRenLingDunConfig::SkillEntry entry;
        std::shared_ptr<engine::Widget> item;
        std::shared_ptr<engine::ImageView> icon;
        std::shared_ptr<CsbFileEffect> preview;
        int curLevel = 0;
    };
    struct Panel {
        int kind = 0;
        std::shared_ptr<engine::Layout> root;
        std::array<Stone, 6> stones;
        std::shared_ptr<CsbFileEffect> stageEffect;
        int stageEffectId = 0;
        std::shared_ptr<engine::TextAtlas> stageLabel;
        std::shared_ptr<BagSlot> costSlot;
        std::shared_ptr<engine::Text> costCount;
        std::vector<SkillItem> skills;
        bool autoBuy = false;
        bool tupoAutoBuy = false;
        Timer* autoTimer = nullptr;
        // widgets
        std::shared_ptr<engine::Button> btnLingdan, btnActive, btnCuilian, btnCuilianAuto, btnTupo;
        std::shared_ptr<engine::Layout> panelStars, panelInfo, panel1, panelCuilian, panelTupo, panelProg;
        std::shared_ptr<engine::ListView> listSkill;
        std::shared_ptr<engine::Text> name, zhanli, nextCapAdd, attrForever, attrAdd, maxGrade, progText, skillT,
            skillName, consume, jie;
        std::shared_ptr<engine::ImageView> quality, autoBuyMark, tupoMark;
        std::shared_ptr<engine::LoadingBar> prog;
    };

    Panel& panel(int kind) { return kind == HunRenLingDunConfig::kLingDun ? lingDun_ : hunRen_; }
    const Panel& panel(int kind) const { return kind == HunRenLingDunConfig::kLingDun ? lingDun_ : hunRen_; }
    void InitPanel(int kind, const char* rootName);
    void refresh(int kind);
    void refreshStones(Panel& p);
    void refreshStageEffect(Panel& p);
    void refreshSkills(Panel& p, bool mark);
    void autoTick(int kind);
    void startStageEffect(Panel& p, int stage);

    bool built_ = true;
    int selectTab_ = 1;
    std::array<std::shared_ptr<engine::Widget>, 2> tabBg_;
    std::unique_ptr<GroupButton> tabGroup_;
    Panel hunRen_;
    Panel lingDun_;
};
