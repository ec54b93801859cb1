#include "gamecore/systems/friends/view/FriendWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace {

constexpr const char* kOwner = "FriendWin:";

template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root, name));
}

FriendModel& model() {
    return FriendModel::instance();
}

}  // namespace

FriendWin::FriendWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("ListView_item");
    number_ = requiredWidget<engine::Text>("Text_number");
    notice_ = requiredWidget<engine::Widget>("Image_notice");
    enemyRed_ = requiredWidget<engine::Widget>("Image_enemy_red");
    question_ = requiredWidget<engine::Widget>("Panel_question");
    ruleList_ = requiredWidget<engine::ListView>("ListView_1");
    actionPanel_ = requiredWidget<engine::Widget>("Panel_2");
    autoAdd_ = requiredWidget<engine::CheckBox>("CheckBox_add");
    registerTouch();
    initView();
    updateRed();
}

void FriendWin::registerWindow() {
    UIManager::instance().registerWindow<FriendWin>(FriendModel::kWindowName, kLayout, WINDOW_TYPE::NORMAL);
}

FriendWin::Level FriendWin::levelOf(std::uint32_t friendliness) {
    Level out;
    const auto& rows = FriendConfig::friendLevels();
    out.level = FriendConfig::levelOf(friendliness);
    out.lowest = friendliness <= 1;
    out.row = FriendConfig::levelRow(out.level);
    out.top = !out.lowest && out.level >= static_cast<int>(rows.size());
    out.next = out.top ? out.row : FriendConfig::levelRow(out.level + 1);
    if (out.top) {
        out.text = "满级";
        out.percent = 100;
        return out;
    }
    out.text = fmt::format("{}级", out.lowest ? 1 : out.level);
    const std::int64_t need = out.next ? out.next->needHaoyoudu : 0;
    // A zero threshold never divides: the bar is full.
    out.percent = need > 0 ? static_cast<int>(std::min<std::int64_t>(friendliness * 100LL / need, 100)) : 100;
    out.progress = fmt::format("{}/{}", friendliness, need);
    return out;
}

void FriendWin::registerTouch() {
    auto& ui = UIManager::instance();
    requiredWidget<engine::Widget>("Button_friend")->addClickEventListenerEx([](engine::Widget*) {});
    requiredWidget<engine::Widget>("Button_enemy")->addClickEventListenerEx([&ui](engine::Widget*) {
        ui.hide_window(FriendModel::kWindowName);
        StandInWin::show(FriendModel::kEnemyWindow);
        model().requestFuchouData();
    });
    requiredWidget<engine::Widget>("Button_return")->addClickEventListenerEx([&ui](engine::Widget*) {
        ui.hide_window(FriendModel::kWindowName);
        model().checkRed();
    });
    requiredWidget<engine::Widget>("Button_add")->addClickEventListenerEx(
        [](engine::Widget*) { StandInWin::show("friend_add"); });
    requiredWidget<engine::Widget>("Button_requests")->addClickEventListenerEx(
        [](engine::Widget*) { StandInWin::show(FriendModel::kRequestWindow); });
    requiredWidget<engine::Widget>("Button_quiestion")->addClickEventListenerEx(
        [this](engine::Widget*) { showRuleWin(); });
    requiredWidget<engine::Widget>("Button_close")->addClickEventListenerEx(
        [this](engine::Widget*) { question_->setVisible(false); });
    actionPanel_->addClickEventListenerEx([this](engine::Widget*) { actionPanel_->setVisible(false); });
    autoAdd_->addEventListener([](engine::CheckBox* box, engine::CheckBox::EventType) {
        SettingModel::instance().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_10, box->isSelected() ? 1 : 0);
    });
}

void FriendWin::initData() {
    const auto* apply = model().getApplyList();
    if (!apply || apply->empty()) notice_->setVisible(false);
    autoAdd_->setSelected(SettingModel::instance().isAutoAddFriend());
    initView();
    updateRed();
}

void FriendWin::initView() {
    list_->removeAllItems();
    int n = 0;
    if (const auto* friends = model().getFriendList()) {
        for (const auto& [id, record] : *friends) {
            list_->pushBackCustomItem(createItem(record));
            ++n;
        }
    }
    number_->setString(fmt::format("{}/100", n));
}

void FriendWin::updateView() {
    initView();
    const auto* apply = model().getApplyList();
    if (!apply || apply->empty()) notice_->setVisible(false);
}

void FriendWin::updateApplyView() {
    notice_->setVisible(true);
}

void FriendWin::updateRed() {
    notice_->setVisible(model().haveApply());
    enemyRed_->setVisible(model().needZhuapu().value_or(0) == 1 || model().needFuchou().value_or(0) == 1);
}

std::shared_ptr<engine::Widget> FriendWin::createItem(const FriendRecord& r) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kRowLayout);
    auto row = tree ? child(tree.get(), "Panel_1") : nullptr;
    auto icon = row ? child<engine::ImageView>(row.get(), "Image_icon") : nullptr;
    auto level = row ? child<engine::Text>(row.get(), "Text_level") : nullptr;
    auto title = row ? child<engine::ImageView>(row.get(), "Image_chenghao") : nullptr;
    auto name = row ? child<engine::Text>(row.get(), "Text_name") : nullptr;
    auto gang = row ? child<engine::Text>(row.get(), "Text_gang") : nullptr;
    auto friendly = row ? child<engine::Text>(row.get(), "Text_friendly") : nullptr;
    auto bar = row ? child<engine::Slider>(row.get(), "Slider_exp") : nullptr;
    auto percentage = row ? child<engine::Text>(row.get(), "Text_percentage") : nullptr;
    if (!icon || !level || !title || !name || !gang || !friendly || !bar || !percentage) {
        Log::logError(kOwner, "the row layout", kRowLayout, "cannot be used");
        return engine::Widget::create();
    }
    row->removeFromParent();
    // Head and title images come from integers only.
    icon->loadTexture(fmt::format("icon/head/icon_head_{}_{}.png", r.iconId, r.sex));
    level->setString(std::to_string(r.level));
    if (r.titlelv >= 1) {
        title->loadTexture(fmt::format("ui/common_/{}.png", (r.titlelv + 2) / 3));
        title->setVisible(true);
    } else {
        title->setVisible(false);
    }
    // Other players' names go to plain text widgets as they are.
    name->setString(r.name);
    gang->setString(r.guildname);
    const Level lv = levelOf(r.friendly);
    friendly->setString(lv.text);
    bar->setTouchEnabled(false);
    bar->setPercent(lv.percent);
    percentage->setVisible(!lv.top);
    percentage->setString(lv.progress);
    const std::int64_t id = r.id;
    if (auto up = child(row.get(), "Button_up")) {
        up->addClickEventListenerEx([id](engine::Widget*) { StandInWin::show("friend_buff", id); });
    }
    if (auto chat = child(row.get(), "Button_chat")) {
        chat->addClickEventListenerEx([](engine::Widget*) {
            UIManager::instance().hide_window(FriendModel::kWindowName);
            UIManager::instance().showWindow(FriendModel::kChatWindow);
        });
    }
    if (auto flower = child(row.get(), "Button_flower")) {
        flower->addClickEventListenerEx([id](engine::Widget*) { model().openSendFlowerWin(id); });
    }
    return row;
}

void FriendWin::showRuleWin() {
    question_->setVisible(true);
    ruleList_->removeAllItems();
    for (const auto& entry : FriendConfig::ruleEntries(false)) {
        auto item = engine::Text::create();
        item->setString(entry.title);
        ruleList_->pushBackCustomItem(item);
    }
}
