// The helper model of the main HUD ("mainWin"): the hero's buff strip and the
// buff tips that a touch on the strip opens (with their count-down), the
// factory of the HUD's captioned buttons and skeleton icons, the kill-boss
// button of the map panel, the auto-fight frame rate kept up while the player
// touches the screen, and the forwarding of experience and skill-icon
// refreshes to the windows that show them.
//
// Buff strip. The HUD's layout holds "Panel_buff" (the tips' container, which
// also catches the touch that closes them), "Panel_buff_Icon" (the icons; a
// touch opens the tips), "Image_buff_bg" (the tips' background) and
// "ListView_buff" (the tips' entries). They are looked up in the open HUD on
// the first updateBuffIcon and used until fini, or until another HUD object
// is open under the name (a HUD closed with the scene and opened again is
// bound afresh, never through widgets of the closed one). The strip keeps
// x 30 for the team-buff icon (icon number 2) and puts the k-th shown buff
// (a table row with showType 1 and time left) at 30 + 35 k.
//
// Tips. One entry per buff of the hero's store that has a table row and a row
// for its level, then one for the team buff when the strip shows it. Timed
// entries count down once a second while the tips are open; the first that
// reaches 0 rebuilds the strip (which refills open tips). Team members' names
// are escaped before they go into the rich text's markup, so a name typed as
// markup shows as typed.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/model/ModelSingleton.h"

namespace engine {
class Node;
class Widget;
class Layout;
class ListView;
class Text;
class DragonBoneNode;
}  // namespace engine

class GUIWindow;
class PlayerAvatar;

class MainModel : public ModelSingleton<MainModel> {
public:
    // ---- widget names and geometry ----
    static constexpr const char* kPanelBuff = "Panel_buff";
    static constexpr const char* kPanelBuffIcon = "Panel_buff_Icon";
    static constexpr const char* kImageBuffBg = "Image_buff_bg";
    static constexpr const char* kListViewBuff = "ListView_buff";
    // Names of the strip's icons: "buff_<id>" for a buff, this for the team buff.
    static constexpr const char* kTeamBuffIconName = "buff_team";
    static constexpr float kTeamIconX = 30.0f;
    static constexpr float kIconStep = 35.0f;
    static constexpr int kTeamBuffIcon = 2;
    static constexpr int kFallbackBuffIcon = 1;
    static constexpr float kIconSlotScale = 0.4f;
    static constexpr float kIconImageScale = 2.2f;
    // Tips entries.
    static constexpr float kEntryWidth = 270.0f;
    static constexpr float kEntryHeight = 110.0f;
    static constexpr float kEntryTallHeight = 130.0f;
    // Descriptions longer than this many bytes take the tall entry.
    static constexpr std::size_t kShortDescBytes = 37;
    static constexpr float kTeamRichWidth = 350.0f;
    static constexpr const char* kFont = "font0.ttf";
    static constexpr const char* kRemainPrefix = "剩余时间：";
    static constexpr const char* kPermanent = "永久效果";
    static constexpr const char* kTeamTitle = "组队BUFF";
    static constexpr const char* kTeamEffective = "组队生效";
    // Names of the parts of a tips entry.
    static constexpr const char* kEntryTitle = "title";
    static constexpr const char* kEntryDesc = "desc";
    static constexpr const char* kEntryTime = "time";
    static constexpr const char* kEntryRich = "rich";
    static constexpr const char* kEntryIcon = "icon";

    // ---- buff strip and tips ----

    // Rebuilds the strip from the hero's buffs and team; nothing while the HUD is not open.
    void updateBuffIcon();
    // Opens and fills the tips (a touch on the strip); nothing while no strip is bound.
    void showBuffTips();
    // Closes the tips (a touch on "Panel_buff").
    void closeBuffTips();
    bool isTipsOpen() const { return tipsOpen_; }
    bool hasTeamBuff() const { return hasTeamBuff_; }
    // Whether the one-second count-down runs, and how many labels it counts.
    bool isCountingDown() const { return !downCountTimer_.isIdle(); }
    std::size_t countDownEntries() const { return textTable_.size(); }

    // ---- factories ----

    using ClickFunction = std::function<void(engine::Widget* sender)>;
    // Factory indices that get a skeleton icon in place of an image button.
    static constexpr int kDragonBoneIconConf[] = {2, 4, 6};
    static bool isDragonBoneIndex(int btnIndex);
    // The sprite frame of an image button: "ui/mainpanel/icon/" + index (two digits below 10) + ".png".
    static std::string buttonFrameName(int btnIndex);

    // The HUD's captioned button, added to `parent` and placed there by fractions of its size.
    std::shared_ptr<engine::Widget> createBtnAndText(engine::Node* parent, int btnIndex, std::string btnName,
                                                     std::string str, ClickFunction btnClickFun = {},
                                                     std::optional<engine::Vec2> pos = std::nullopt,
                                                     std::optional<float> scale = std::nullopt);
    // The captioned button without its name, click and parent: a touchable 70 x 70 box that plays the skeleton
    // icon `skeleton` (caption at 22 % of its height, lowered by `captionDrop`), or without a skeleton an image
    // button on the sprite frame `frame` (caption at 15 %), either anchored at the middle of its foot. The caption
    // is the HUD's ("font0.ttf", 16, light, black outline), anchored at its centre.
    struct CaptionedButton {
        std::shared_ptr<engine::Widget> button;
        std::shared_ptr<engine::Text> caption;
    };
    CaptionedButton createCaptionedButton(std::optional<std::string> skeleton, const std::string& frame,
                                          std::string str, float captionDrop = 0.0f,
                                          std::optional<engine::Vec2> pos = std::nullopt,
                                          std::optional<float> scale = std::nullopt);
    // A label in the captions' look, anchored at its centre at `at`.
    static std::shared_ptr<engine::Text> createCaption(std::string str, float fontSize, engine::Vec2 at);
    // A looping idle skeleton icon from "icon/dragonbone/<name>_ske.json" and "_tex.json", added to `parent`
    // at `pos` (default: its centre), anchored at its centre. A name that is not a plain file name (letters,
    // digits, '_' and '-') or a missing parent gives nothing (logged).
    std::shared_ptr<engine::DragonBoneNode> createDragonBoneIcon(engine::Node* parent, std::string_view pathstr,
                                                                 std::optional<engine::Vec2> pos = std::nullopt,
                                                                 std::optional<float> scale = std::nullopt);
    // The map panel's kill-boss button, added to `parent`.
    std::shared_ptr<engine::Widget> createKillBossBtn(engine::Node* parent, std::string str, ClickFunction fun,
                                                      std::string btnName);

    // ---- forwarding ----

    // Refreshes the skill icons of the open HUD; the skill buttons come with their own feature.
    void updateSkillIcon() {}
    // A touch or click on the scene: while the hero fights automatically, the auto-fight frame rate is restored
    // and the hero's unattended auto-fight countdown restarts.
    void recodeTouchTime();

    // The hero's experience for the experience meter: passed to the open
    // "ExpAddWin"; the latest value is kept either way.
    void updateExp(std::uint64_t exp);
    std::optional<std::uint64_t> meterExp() const { return meterExp_; }

    // Reset at logout: stops the count-down, forgets the strip state (hero, team flag, open tips) and the HUD
    // widgets; the next HUD is bound on the next updateBuffIcon.
    void fini();

private:
    friend ModelSingleton;
    MainModel() = default;

    struct CountDown {
        std::weak_ptr<engine::Text> label;
        double seconds = 0.0;
    };
    struct TeamFriend;

    // Binds the strip of the open HUD (again when another HUD object is open); false without a HUD.
    bool bind();
    void forgetStrip();
    void stopCountDown();
    void tick(float dt);
    void hideStrip();
    std::vector<TeamFriend> teamFriends() const;
    std::shared_ptr<engine::Layout> buffEntry(int buffId, int level, double endtimeStamp) const;
    std::shared_ptr<engine::Layout> teamEntry(const std::vector<TeamFriend>& friends) const;

    std::weak_ptr<GUIWindow> boundWindow_;
    // The last HUD found without the strip's widgets.
    std::weak_ptr<GUIWindow> unboundWindow_;
    std::weak_ptr<engine::Widget> panelBuff_;
    std::weak_ptr<engine::Widget> panelBuffIcon_;
    std::weak_ptr<engine::Widget> imageBuffBg_;
    std::weak_ptr<engine::ListView> listViewBuff_;
    std::weak_ptr<PlayerAvatar> stripHero_;
    bool hasTeamBuff_ = false;
    bool tipsOpen_ = false;
    // Labels filled by the entries being built (collected into textTable_ once the tips are filled).
    mutable std::vector<CountDown> pending_;
    std::vector<CountDown> textTable_;
    Timer downCountTimer_;

    std::optional<std::uint64_t> meterExp_;
};
