/*
 * Lets the player choose the hero's head icon, icon frame and chat bubble on three tabs, each with
 * its own list. The constructor builds the tabs and lists, selects the head tab and asks
 * RoleInfoModel for the state of all three kinds. refreshTab takes the model's present list,
 * fillRow draws each entry, and a press on the row's button goes to pressRow, which sends a
 * request or shows the unlock condition. Pressing changes nothing on screen by itself: a row shows
 * a new state only after refreshTab has run again.
 */
#include "gamecore/systems/role/view/DecorateWin.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "config/AttributeType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarViews.h"
#include "outside/GUIRichText.h"
#include "outside/GroupButton.h"

namespace {

constexpr const char* kTabNormal = "ui/common_/tab_top1.png";
constexpr const char* kTabSelected = "ui/common_/tab_top2.png";
constexpr const char* kLockedButton = "ui/common_/btn_white.png";
// The captions' ink: dark on the light faces, white on the red one.
constexpr engine::Color3B kDarkInk{58, 42, 20};
constexpr engine::Color3B kLightInk{255, 255, 255};
constexpr const char* kDescribeMarkup = "{fs=20}{c=32373B}";
// The name by which fillRow finds the description left by an earlier fill of the same row.
constexpr const char* kDescribeName = "describeRich";
constexpr int kDescribeFontSize = 19;

RoleInfoModel& model() {
    return RoleInfoModel::instance();
}

// Gives null when the row has no widget of that name or it is of another type. The three row
// layouts differ, so fillRow tests each result and skips what a layout lacks.
template <typename T>
std::shared_ptr<T> child(const engine::WidgetPtr& row, const char* name) {
    return std::dynamic_pointer_cast<T>(engine::seekWidgetByName(row.get(), name));
}

// Id 3 and sex 1 give icon/head/icon_head_3_1.png.
std::string headPicture(int id, int sex) {
    return fmt::format("icon/head/icon_head_{}_{}.png", id, sex);
}

std::string attributeLine(const AttributeList& attrs) {
    std::string line;
    for (const auto& a : attrs) {
        // A type without a text still shows its value after the plus sign. The two spaces separate
        // the entries and also follow the last one.
        line += std::string(getAttributeTypeText(a.type).value_or("")) + "+" + stringEX::numberText(a.value) + "  ";
    }
    return line;
}

// The hero's current entry of the tab's kind; an unset bubble or frame is 0,
// an unset head icon none.
std::optional<int> currentOf(int tab) {
    auto hero = EntityManager::instance().get_player_avatar();
    // The difference matters in fillRow: an empty value equals no id, so without a hero no head is
    // marked as in use, while 0 would match an entry with id 0.
    if (!hero) return tab == DecorateWinView::kHeadTab ? std::nullopt : std::optional<int>(0);
    switch (tab) {
        case DecorateWinView::kHeadTab: return hero->getIconID();
        case DecorateWinView::kFrameTab: return hero->getIconFrameId();
        default: return hero->getBubbleId();
    }
}

std::vector<RoleInfoModel::ShowEntry> showList(int tab) {
    switch (tab) {
        case DecorateWinView::kHeadTab: return model().GetHeadDataList();
        case DecorateWinView::kFrameTab: return model().getIconFrameShowList();
        default: return model().getBubbleShowList();
    }
}

}  // namespace

DecorateWin::DecorateWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(requiredWidget<engine::Text>("Text_title")) {
    // These three arrays, like tabButtons_, pages_ and lists_, are indexed by tab number minus 1.
    // Their order must stay head, frame, bubble to agree with the tab constants.
    const std::array<const char*, 3> pages = {"Panel_head", "Panel_frame", "Panel_bubble"};
    const std::array<const char*, 3> lists = {"list_head", "list_frame", "list_bubble"};
    const std::array<const char*, 3> items = {kHeadItem, kIconFrameItem, kBubbleItem};
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    for (int tab = 1; tab <= 3; ++tab) {
        const auto i = static_cast<std::size_t>(tab - 1);
        tabButtons_[i] = requiredWidget<engine::Button>(fmt::format("tab_{}", tab));
        tabButtons_[i]->loadTextureNormal(kTabNormal);
        tabs.push_back(tabButtons_[i]);
        pages_[i] = requiredWidget<engine::Widget>(pages[i]);
        // Copied out of the array because the row factory below can run after the constructor has
        // ended, when the local array is gone.
        const char* item = items[i];
        // Each list captures its own tab number instead of reading tab_, so a list on a hidden
        // page is still filled as its own kind.
        lists_[i] = std::make_unique<List>(
            requiredWidget<engine::ListView>(lists[i]),
            [item](int) { return std::dynamic_pointer_cast<engine::Widget>(engineHelper::createNode(item)); },
            [this, tab](const RoleInfoModel::ShowEntry& entry, const engine::WidgetPtr& row, int) {
                fillRow(tab, entry, row);
            });
    }
    // One group of radio tabs: the chosen one in the selected picture, no rim.
    tabGroup_ = std::make_unique<GroupButton>(
        std::move(tabs),
        [this](int tab) {
            selectTab(tab);
            return false;
        },
        kTabSelected);
    tabGroup_->setRimmed(false);
    const auto colour = [](ColorRGB c) { return engine::Color3B(c.r, c.g, c.b); };
    tabGroup_->setCaptionColours(colour(CommonColor::TEXT_TAB_SELECT_COLOR), colour(CommonColor::TEXT_TAB_COLOR));
    // Reads tab_ at the moment of the press, so the window opens for the tab then selected.
    requiredWidget<engine::Button>("upStarBtn")->addClickEventListenerEx([this](engine::Widget*) {
        UIManager::instance().show_window(DecorateUpStarWinView::kWindowName, tab_);
    });
    requiredWidget<engine::Button>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });

    // Must come after the group and the pages are set up, since selectTab uses both.
    selectTab(kHeadTab);
    model().requestRoleHeadActivateList();
    model().reqBubbleAllInfo();
    model().reqIconFrameAllInfo();
    // The frame list shows the model's state at once; heads and bubbles come
    // with their replies.
    refreshTab(kFrameTab);
}

// Defined here, where GroupButton is a complete type, as deleting the one held by tabGroup_
// requires.
DecorateWin::~DecorateWin() = default;

const char* DecorateWin::titleOf(int tab) {
    switch (tab) {
        case kHeadTab: return "头像选择";
        case kFrameTab: return "头像框选择";
        default: return "气泡选择";
    }
}

void DecorateWin::selectTab(int tab) {
    // Keeps the page index within 0 to 2 and ignores the tab already shown.
    if (tab < 1 || tab > 3 || tab == tab_) return;
    // Set before setSelectIndex, so that if the group reports the same tab back, the nested call
    // ends at the check above.
    tab_ = tab;
    tabGroup_->setSelectIndex(tab);
    for (int t = 1; t <= 3; ++t) pages_[static_cast<std::size_t>(t - 1)]->setVisible(t == tab);
    title_->setString(titleOf(tab));
}

// Independent of the selected tab: a reply for a hidden page can refresh its list without
// switching to it.
void DecorateWin::refreshTab(int tab) {
    if (tab < 1 || tab > 3) return;
    lists_[static_cast<std::size_t>(tab - 1)]->SetDataList(showList(tab));
}

// The entry's flag decides: an activated one is put on, one that can be activated is activated
// first, and for any other the condition text is shown and nothing is sent. Activating does not
// also put the entry on; that takes another press once the row has been refreshed.
void DecorateWin::pressRow(int tab, const RoleInfoModel::ShowEntry& entry) {
    if (!entry.cfg) return;
    const int id = entry.cfg->id;
    if (entry.active_flag == RoleInfoModel::kActivated) {
        if (tab == kHeadTab) model().requestChangeRoleHead(id);
        else if (tab == kFrameTab) model().reqChangeIconFrame(id);
        else model().reqChangeBubble(id);
    } else if (entry.active_flag == RoleInfoModel::kCanActivate) {
        if (tab == kHeadTab) model().requestActivateRoleHead(id);
        else if (tab == kFrameTab) model().reqActivateIconFrame(id);
        else model().reqActivateBubble(id);
    } else {
        ChatModel::instance().showText(entry.cfg->condTip);
    }
}

void DecorateWin::fillRow(int tab, const RoleInfoModel::ShowEntry& entry, const engine::WidgetPtr& row) {
    if (!entry.cfg || !row) return;
    const auto& cfg = *entry.cfg;
    if (auto t = child<engine::Text>(row, "Text_name")) t->setString(cfg.title);
    if (auto panel = child<engine::Widget>(row, "Panel_text")) {
        // Without this, filling a row a second time would lay the new description over the old
        // one.
        if (auto old = panel->getChildByName(kDescribeName)) panel->removeChild(old.get());
        auto rich = GUIRichText::create(kDescribeMarkup + cfg.describe, 0.0f, kDescribeFontSize, {255, 255, 255});
        if (rich && rich->view()) {
            rich->view()->setName(kDescribeName);
            // Anchored at its top left corner, the text starts at the panel's top edge whatever
            // its height.
            rich->view()->setAnchorPoint({0.0f, 1.0f});
            rich->view()->setPosition(0.0f, panel->getContentSize().height);
            panel->addChild(rich->view());
        }
    }
    if (auto t = child<engine::Text>(row, "Text_attr")) t->setString(attributeLine(cfg.Attributes));
    auto hero = EntityManager::instance().get_player_avatar();
    const int sex = hero ? hero->getSex() : 0;
    const int heroIcon = hero ? hero->getIconID().value_or(0) : 0;
    if (auto head = child<engine::ImageView>(row, "Image_head")) {
        // A head row shows its own picture. A row on another tab shows the hero's present head, so
        // a frame is seen around it; without a hero both icon and sex are 0.
        head->loadTexture(headPicture(tab == kHeadTab ? cfg.id : heroIcon, sex));
    }
    if (auto bg = child<engine::ImageView>(row, "Image_bubble")) bg->loadTexture(fmt::format("icon/bubble/{}/bg.png", cfg.id));
    // A frame consists of two pictures, one behind the head and one before it: id 4 loads
    // icon/iconFrame/4/1.png and icon/iconFrame/4/2.png.
    if (auto back = child<engine::ImageView>(row, "Image_frame_back")) {
        back->loadTexture(fmt::format("icon/iconFrame/{}/{}.png", cfg.id, 1));
    }
    if (auto front = child<engine::ImageView>(row, "Image_frame_front")) {
        front->loadTexture(fmt::format("icon/iconFrame/{}/{}.png", cfg.id, 2));
    }

    const bool inUse = currentOf(tab) == cfg.id;
    auto cond = child<engine::Text>(row, "Text_cond");
    auto button = child<engine::Button>(row, "Button_set");
    auto red = child<engine::Widget>(row, "Image_red");
    if (auto mark = child<engine::Widget>(row, "Image_inuse")) mark->setVisible(inUse);
    if (cond) {
        cond->setString(cfg.condTip);
        cond->setVisible(entry.active_flag != RoleInfoModel::kActivated);
    }
    // A layout without the button is finished here; its marks and condition text are already set.
    if (!button) return;
    // The entry in use offers no button, so it cannot be requested again from its row.
    button->setVisible(!inUse);
    if (red) red->setVisible(entry.active_flag == RoleInfoModel::kCanActivate);
    // Each case sets caption, colour, picture and brightness, because a refilled row may still
    // carry those of another state.
    switch (entry.active_flag) {
        case RoleInfoModel::kActivated:
            button->setTitleText("设置");
            button->setTitleColor(kDarkInk);
            button->loadTextureNormal(kSetButton);
            button->setBright(true);
            break;
        case RoleInfoModel::kCanActivate:
            button->setTitleText("可激活");
            button->setTitleColor(kLightInk);
            button->loadTextureNormal(kActivateButton);
            button->setBright(true);
            break;
        default:
            button->setTitleText("未激活");
            button->setTitleColor(kDarkInk);
            button->loadTextureNormal(kLockedButton);
            // Dimmed only: the handler below is bound in this state too, and a press shows the
            // unlock condition.
            button->setBright(false);
            break;
    }
    // The entry is captured by value, so the button acts on the flag as it was at this fill, even
    // if the model has changed since.
    button->addClickEventListenerEx([this, tab, entry](engine::Widget*) { pressRow(tab, entry); });
}
