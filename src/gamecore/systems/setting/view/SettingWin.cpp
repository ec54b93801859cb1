/*
 * Builds the settings window on a loaded layout, shows a settings table in it and writes each
 * change straight into SettingModel. The constructor makes the widgets first and fills them
 * through updateWin, which the model also calls when an answer arrives while the window is open.
 * Changes sit in the model's table until unActive sends them to the server and applies them to the
 * game. The slot tags mirror keys 1 to 4, so a drag can swap two skills without rebuilding the
 * window.
 */
#include "gamecore/systems/setting/view/SettingWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/model/GameFlow.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/common/ui/TopTabs.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/config/CCAppConfig.h"
#include "native/sdk/YRHelper.h"
#include "outside/DragSlot.h"
#include "outside/GroupButton.h"

namespace {

constexpr const char* kFont = "font0.ttf";
constexpr const char* kSlotBackground = "ui/common_/skill_icon/skill_bg1.png";
constexpr const char* kCheckBackground = "ui/common_/checkbox_bg.png";
constexpr const char* kCheckTick = "ui/common_/select_btn.png";
constexpr const char* kStrip = "ui/common_/black_alpha.png";
constexpr float kSlotSize = 84.0f;
constexpr float kSlotGap = 24.0f;
constexpr float kTreasureScale = 1.2f;
constexpr float kTargetY = 215.0f;
// One x for each target choice; position i belongs to choice i + 1.
constexpr std::array<float, 3> kTargetX = {80.0f, 260.0f, 440.0f};
// Four skill slots and the treasure slot last. Loops and checks that use i < kSlots leave the
// treasure out.
constexpr int kSlots = 5;
constexpr int kSwitches = 10;
// Taps on the print label: the second turns ordinary printing on, the fourth
// puts the start-up (silent) printing back.
constexpr int kPrintOnTap = 2;
constexpr int kPrintOffTap = 4;

engine::Color4B colour(ColorRGB c) {
    return engine::Color4B(c.r, c.g, c.b, 255);
}

SettingModel& model() {
    return SettingModel::instance();
}

// What the window shows and writes: the model's table, or the defaults while
// the server has not answered (writes are ignored then).
SettingModel::Table shownTable() {
    // The result is a copy, so a caller that writes to the model has to call again to see the
    // change.
    const auto* table = model().getSettingInfo();
    return table ? *table : SettingModel::defaults();
}

// A missing key reads as 0, which the window shows as an empty slot, a switch that is off or no
// choice.
int valueOf(const SettingModel::Table& t, int key) {
    const auto it = t.find(key);
    return it == t.end() ? 0 : it->second;
}

std::string skillIcon(int index) {
    return fmt::format("icon/skill/{}.png", index);
}

}  // namespace

SettingWin::SettingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      page1_(requiredWidget<engine::Widget>("Panel_1")),
      page2_(requiredWidget<engine::Widget>("Panel_2")),
      slider_(requiredWidget<engine::Slider>("Slider_1")),
      playerNum_(requiredWidget<engine::Text>("Text_Num")) {
    buildTabs();
    buildSlots();
    buildTargets();
    createRestoreDan();
    buildExperience();
    for (const char* name : {"Button_17", "Button_18"}) {
        requiredWidget<engine::Button>(name)->addClickEventListenerEx([](engine::Widget*) {
            Popup::create(kConfirmBackToLogin, [] { backToLogin(); }, 2, {}, std::string("提示"), 280.0f);
        });
    }
    // Stands when the table has no player count, since updateWin then leaves this text alone. It
    // must come before updateWin, or it would overwrite the real number.
    setPlayerNum(MAX_SHOW_AVATAR);
    auto close = requiredWidget<engine::Button>("button_Close");
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hide, 1);
    // Runs after the build steps because it dereferences the slots, switches and radio buttons
    // they create.
    updateWin(shownTable());
    printTaps_ = 0;
    auto print = requiredWidget<engine::Text>("Text_1");
    print->setTouchEnabled(true);
    print->addClickEventListenerEx([this](engine::Widget*) { tapPrintSwitch(); });
}

SettingWin::~SettingWin() = default;

void SettingWin::buildTabs() {
    auto bar = requiredWidget<engine::Widget>("Panel_1_0");
    constexpr std::array<const char*, 2> captions = {"战斗", "系统"};
    const auto tabs = toptabs::addTo(*bar, captions, 20.0f, 170.0f);
    // The captions must be stored before the selectTab(1) below, which colours them.
    for (std::size_t i = 0; i < tabs.size(); ++i) tabLabels_[i] = tabs[i].caption;
    tabs_ = toptabs::group(tabs, [this](int index) { selectTab(index); });
    selectTab(1);
}

void SettingWin::selectTab(int index) {
    page1_->setVisible(index == 1);
    page2_->setVisible(index == 2);
    for (std::size_t i = 0; i < tabLabels_.size(); ++i) {
        // Tabs count from 1 and the array from 0: index 2 selects the caption at i = 1.
        const bool selected = static_cast<int>(i) + 1 == index;
        tabLabels_[i]->setTextColor(colour(selected ? CommonColor::TEXT_TAB_SELECT_COLOR : CommonColor::TEXT_TAB_COLOR));
    }
    // This method also runs as the group's own callback. The comparison keeps it from setting a
    // selection the group already has, and so from calling itself again.
    if (tabs_ && tabs_->getSelectIndex() != index) tabs_->setSelectIndex(index);
}

void SettingWin::buildSlots() {
    auto panel = requiredWidget<engine::Widget>("Panel_skill");
    for (int i = 1; i <= kSlots; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        auto slot = DragSlot::create(kSlotSize, kSlotSize);
        slot->setBackground(kSlotBackground);
        slot->view()->setName(fmt::format("slot_{}", i));
        // Slots are 84 + 24 = 108 apart: slot 1 sits at x 0, slot 3 at 216.
        slot->view()->setPosition((kSlotSize + kSlotGap) * static_cast<float>(i - 1), 50.0f);
        panel->addChild(slot->view());
        // Slots 1 to 4 get drag info; slot 5 gets a caption strip instead and takes no part in the
        // swapping.
        if (i < kSlots) {
            slot->setDragInfo(DragSlot::DragInfo{SlotType::NORMAL, i});
        } else {
            auto strip = engine::ImageView::create(kStrip);
            strip->setScale9Enabled(true);
            strip->setContentSize({kSlotSize, 24.0f});
            strip->setAnchorPoint({0.0f, 0.0f});
            slot->view()->addChild(strip, 2);
            // The caption fits the 24 px strip it sits on.
            auto caption = engine::Text::create("法宝", kFont, 18.0f);
            caption->setTextColor(colour(CommonColor::TEXT_TAB_COLOR));
            caption->setAnchorPoint({0.5f, 0.5f});
            caption->setPosition(kSlotSize / 2.0f, 12.0f);
            slot->view()->addChild(caption, 3);
        }
        slots_[at] = slot;

        auto box = engine::CheckBox::create(kCheckBackground, kCheckTick);
        box->setName(fmt::format("slotSwitch_{}", i));
        box->setAnchorPoint({0.5f, 0.5f});
        // Box centred on its slot: for slot 3 that is 216 + 42 = 258.
        box->setPosition((kSlotSize + kSlotGap) * static_cast<float>(i - 1) + kSlotSize / 2.0f, 20.0f);
        box->addEventListener([i](engine::CheckBox*, engine::CheckBox::EventType type) {
            // The switch key is 5 + i: slot 1 writes key 6, slot 5 writes key 10.
            model().setInfoByIndex(SettingModel::SKILL_5_ID + i, type == engine::CheckBox::EventType::Selected ? 1 : 0);
        });
        panel->addChild(box);
        slotSwitches_[at] = box;
    }
}

void SettingWin::dropSlot(int target, int dragged) {
    // Both numbers must be skill slots, 1 to 4, and differ. The check comes before the subtraction
    // below, which would turn a 0 into a huge unsigned index.
    if (target < 1 || target >= kSlots || dragged < 1 || dragged >= kSlots || target == dragged) return;
    const auto t = static_cast<std::size_t>(target - 1);
    const auto d = static_cast<std::size_t>(dragged - 1);
    // An empty target refuses the drop. The current tag is tested because a swap changes tags but
    // leaves the drop handlers as updateWin set them.
    if (slotTags_[t] == 0) return;
    // The two slots swap their indices, and with them their keys.
    std::swap(slotTags_[t], slotTags_[d]);
    for (const auto at : {t, d}) {
        slots_[at]->setTag(slotTags_[at]);
        slots_[at]->setIcon(slotTags_[at] ? skillIcon(slotTags_[at]) : std::string());
    }
    // With index 7 in slot 1 and 9 in slot 3, dropping slot 3 on slot 1 stores key 1 = 9 and key 3
    // = 7. The switches, keys 6 to 9, stay with their slots and do not follow the skills.
    model().setInfoByIndex(dragged, slotTags_[d]);
    model().setInfoByIndex(target, slotTags_[t]);
}

void SettingWin::buildTargets() {
    targetGroup_ = engine::RadioButtonGroup::create();
    page1_->addChild(targetGroup_);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        auto button = engine::RadioButton::create(kCheckBackground, kCheckTick);
        button->setName(fmt::format("target_{}", i + 1));
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(kTargetX[i], kTargetY);
        const int choice = static_cast<int>(i) + 1;
        button->addEventListener([choice](engine::RadioButton*, engine::RadioButton::EventType type) {
            // Other events, such as the old button losing its mark, must not write, or they could
            // put the old choice back over the new one.
            if (type == engine::RadioButton::EventType::Selected) {
                model().setInfoByIndex(SettingModel::SELECT_TARGET, choice);
            }
        });
        page1_->addChild(button);
        // The order of adding gives each button its index in the group, and updateWin relies on it
        // when it selects target - 1.
        targetGroup_->addRadioButton(button);
        targets_[i] = button;
    }
}

void SettingWin::createRestoreDan() {
    for (int cell = 1; cell <= 2; ++cell) {
        auto choice = requiredWidget<engine::ImageView>(fmt::format("select_buy_bg_{}", cell));
        choice->setTouchEnabled(true);
        choice->addClickEventListenerEx([this, cell](engine::Widget*) { tapPill(cell); });
    }
    refreshPillMarks();
    initDanData();
}

void SettingWin::initDanData() {
    const auto& state = ItemModel::instance().getXianluInfo();
    const auto& ids = model().getXianluID();
    for (int cell = 1; cell <= 2; ++cell) {
        const int id = ids[static_cast<std::size_t>(cell - 1)];
        // The pill state holds count and healing side by side: entries 1 and 2 for the first pill,
        // 3 and 4 for the second.
        const int count = state[static_cast<std::size_t>(cell == 1 ? 1 : 3)];
        const int heal = state[static_cast<std::size_t>(cell == 1 ? 2 : 4)];
        auto frame = requiredWidget<engine::ImageView>(fmt::format("skillBg_{}", cell));
        auto icon = requiredWidget<engine::ImageView>(fmt::format("icon_{}", cell));
        icon->loadTexture(ItemConfig::getItemIcon(id));
        const auto* row = ItemConfig::getItemById(id);
        requiredWidget<engine::Text>(fmt::format("dan_name_{}", cell))->setString(row ? row->name : std::string());
        requiredWidget<engine::Text>(fmt::format("dan_name_desc_{}", cell))
            ->setString(fmt::format("回复血量{}点", heal));
        requiredWidget<engine::Text>(fmt::format("numTxt_{}", cell))->setString(std::to_string(count));
        const bool none = count == 0;
        requiredWidget<engine::Text>(fmt::format("plus_{}", cell))->setVisible(none);
        requiredWidget<engine::ImageView>(fmt::format("numbg_{}", cell))->setVisible(!none);
        requiredWidget<engine::Text>(fmt::format("numTxt_{}", cell))->setVisible(!none);
        engineUIHelper::setIsGray(none, icon.get());
        // The frame takes taps just while the bag holds none of this pill; a tap then opens the
        // mall at that item.
        frame->setTouchEnabled(none);
        if (none) {
            frame->addClickEventListenerEx([cell, id](engine::Widget*) {
                // The first argument runs opposite to the cell: 2 for the first pill, 1 for the
                // second.
                MallModel::instance().openWin(cell == 1 ? 2 : 1, id);
            });
        } else {
            // Drops a handler that an earlier run with a count of 0 may have set.
            frame->addClickEventListenerEx(nullptr);
        }
    }
}

void SettingWin::tapPill(int cell) {
    const int current = valueOf(shownTable(), SettingModel::SELECT_RESTORE_DAN);
    // Tapping the chosen pill clears the choice, tapping the other one moves it. With 1 stored, a
    // tap on cell 1 stores 3 and a tap on cell 2 stores 2.
    model().setInfoByIndex(SettingModel::SELECT_RESTORE_DAN, current == cell ? 3 : cell);
    // The marks and the HUD are refreshed after the write; refreshPillMarks reads the model again
    // and would otherwise show the old choice.
    refreshPillMarks();
    if (auto hud = MainPanel::find()) hud->initDanData();
    CenterNotice::addNotice("设置成功");
}

// Any value other than 1 or 2, such as 3 or a missing key, hides both marks.
void SettingWin::refreshPillMarks() {
    const int choice = valueOf(shownTable(), SettingModel::SELECT_RESTORE_DAN);
    requiredWidget<engine::ImageView>("autoBuy_1")->setVisible(choice == 1);
    requiredWidget<engine::ImageView>("autoBuy_2")->setVisible(choice == 2);
}

void SettingWin::buildExperience() {
    for (int n = 1; n <= kSwitches; ++n) {
        auto box = requiredWidget<engine::CheckBox>(fmt::format("CheckBox_{}", n));
        box->addEventListener([n](engine::CheckBox*, engine::CheckBox::EventType type) {
            // Switch n writes key 11 + n: CheckBox_1 is key 12, CheckBox_10 is key 21.
            model().setInfoByIndex(SettingModel::SELECT_TARGET + n, type == engine::CheckBox::EventType::Selected ? 1 : 0);
        });
        experience_[static_cast<std::size_t>(n - 1)] = box;
    }
    // With the maximum at the display cap, the slider's percent is the number of players itself
    // and needs no conversion.
    slider_->setMaxPercent(MAX_SHOW_AVATAR);
    slider_->addEventListener([this](engine::Slider* sender, engine::Slider::EventType type) {
        if (type != engine::Slider::EventType::OnPercentChanged) return;
        model().setInfoByIndex(SettingModel::NUMBER_OF_PLAYER, sender->getPercent());
        setPlayerNum(sender->getPercent());
    });
    // No control here writes the two volume keys, so a save from this window sends them as the
    // table holds them.
    requiredWidget<engine::Slider>("Slider_2")->setVisible(false);
    requiredWidget<engine::Slider>("Slider_3")->setVisible(false);
}

void SettingWin::updateWin(const SettingModel::Table& table) {
    info_ = table;
    for (int i = 1; i < kSlots; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const int index = valueOf(table, i);
        slotTags_[at] = index;
        slots_[at]->setTag(index);
        slots_[at]->setIcon(index ? skillIcon(index) : std::string());
        // A drop handler is set just for a filled slot and removed from an empty one, so a table
        // that empties a slot also stops it from taking drops.
        if (index) {
            slots_[at]->setDropHandler([this, i](DragSlot&, int dragged) { dropSlot(i, dragged); });
        } else {
            slots_[at]->setDropHandler(nullptr);
        }
    }
    auto& treasure = slots_[kSlots - 1];
    treasure->setDropHandler(nullptr);
    // The treasure slot follows the major skill of FabaoModel, not key 5 of the table. Without
    // such a skill both the slot and its switch are hidden, while key 10 keeps its value.
    const auto major = FabaoModel::instance().getMajorSkillId();
    treasure->view()->setVisible(major.has_value());
    slotSwitches_[kSlots - 1]->setVisible(major.has_value());
    if (major) {
        treasure->setIcon(fmt::format("icon/skill/f_{}.png", *major));
        treasure->setIconScale(kTreasureScale);
    }
    for (int i = 1; i <= kSlots; ++i) {
        slotSwitches_[static_cast<std::size_t>(i - 1)]->setSelected(valueOf(table, SettingModel::SKILL_5_ID + i) == 1);
    }
    refreshPillMarks();
    const int target = valueOf(table, SettingModel::SELECT_TARGET);
    // A target outside 1 to 3 leaves the selection as it was. Selecting without an event keeps the
    // display of a table from writing back into the model.
    if (target >= 1 && target <= static_cast<int>(targets_.size())) targetGroup_->setSelectedButtonWithoutEvent(target - 1);
    for (int n = 1; n <= kSwitches; ++n) {
        experience_[static_cast<std::size_t>(n - 1)]->setSelected(valueOf(table, SettingModel::SELECT_TARGET + n) == 1);
    }
    // Without the key, the number and the slider keep what they showed before.
    if (const auto it = table.find(SettingModel::NUMBER_OF_PLAYER); it != table.end()) {
        setPlayerNum(it->second);
        slider_->setPercent(it->second);
    }
}

void SettingWin::setPlayerNum(int count) {
    playerNum_->setString(std::to_string(count));
}

void SettingWin::active() {
    active_ = true;
}

void SettingWin::unActive() {
    // The flag makes each active() lead to at most one save: when destroy comes after an earlier
    // unActive, it finds the flag down and sends nothing.
    if (!active_) return;
    active_ = false;
    auto& m = model();
    SettingModel::reqSaveSetting(m.getSettingInfo());
    // Applying waits until here, so the edits made while the window was open take effect together:
    // skill order, music, monsters and player count.
    m.applyToGame();
}

void SettingWin::destroy() {
    // A window closed while shown is deactivated first: its settings travel.
    unActive();
    SlotDragManager::removeAllDragInSlotView();
    GUIWindow::destroy();
}

void SettingWin::tapPrintSwitch() {
    ++printTaps_;
    // The equality tests make each step fire once per window: taps 1 and 3 do nothing, and from
    // the fifth on nothing changes. The constructor sets the count back to 0.
    if (printTaps_ == kPrintOnTap) Log::setPrintToRelease();
    if (printTaps_ == kPrintOffTap) Log::silencePrint();
}

void SettingWin::backToLogin() {
    // Closing the window saves the settings before the connection goes.
    UIManager::instance().hide_window(kWindowName);
    const TargetPlatform platform = engineHelper::getTargetPlatform();
    const bool noPlatform = native::CCAppConfig::sharedAppConfig().getBoolForKey("noplatform", false);
    // A phone build with the noplatform key set takes the same way out as a desktop. The key
    // counts as false when it is not configured.
    if (!engineHelper::isPhonePlatform(platform) || noPlatform) {
        // Every desktop leaves the game itself: quit the game server, then the login state.
        MiscCC::instance().send_quit_server();
        // The port may be empty; then the quit message has gone out but no change of state follows
        // from here.
        if (auto* flow = GameFlow::port.get()) flow->backToLogin();
    } else {
        // With a platform on a phone, logging out of the SDK is the one step taken here; neither
        // the quit message nor the login state is requested by this branch.
        native::YRHelper::logout();
    }
}
