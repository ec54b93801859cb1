/*
 * Fills and wires several small friend dialogs: the lists of friend requests, the add-by-name box,
 * a plain tip, the level buff comparison and the wanted notice, plus the helpers their rows and
 * rule lists share. Each constructor looks up its widgets in the loaded layout and attaches the
 * click listeners; the listeners then send through FriendModel and hide the window by name through
 * UIManager. The request window works on its own copy of the model's list and writes that copy
 * back after each change, so the copy and the model must be changed together. The buff and wanted
 * windows show their data only once initView is called with a row.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/friends/view/FriendWins.h"

#include <utility>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/AttributeType.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr const char* kOwner = "FriendWins:";

using friendwins::child;
using friendwins::headPicture;
using friendwins::rowOf;

FriendModel& model() {
    return FriendModel::instance();
}

// The listener keeps the pointer, not a copy of the text, so the window name must outlive the
// widget; the winnames constants are meant for this. A null widget is skipped.
void closeOn(const std::shared_ptr<engine::Widget>& w, const char* window) {
    if (w) w->addClickEventListenerEx([window](engine::Widget*) { UIManager::instance().hide_window(window); });
}

}  // namespace

namespace friendwins {

// Loads the whole layout but hands back only its panel. A layout that does not load and one
// without "Panel_1" end the same way, logged and null, so callers have to check the result.
std::shared_ptr<engine::Widget> rowOf(const char* layout) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(layout);
    auto row = tree ? child(tree.get(), "Panel_1") : nullptr;
    if (!row) {
        Log::logError(kOwner, "the row layout", layout, "cannot be used");
        return nullptr;
    }
    // The panel still hangs in the loaded tree here; it has to leave that parent before a list can
    // take it as an item. The shared pointer keeps it alive once the tree is dropped.
    row->removeFromParent();
    return row;
}

std::string headPicture(int icon, int sex) {
    return fmt::format("icon/head/icon_head_{}_{}.png", icon, sex);
}

std::optional<std::string> titlePicture(int titleLevel) {
    if (titleLevel <= 0) return std::nullopt;
    // Head-title pictures come from integers only.
    const auto icon = HeadTitleConfig::getTitleIcon(titleLevel);
    // A positive level the table does not know gives no picture either, so the caller hides the
    // title image instead of loading a wrong path.
    if (!icon) return std::nullopt;
    return fmt::format("ui/common_/{}.png", *icon);
}

// Rebuilds the list from nothing, so it can be called again without doubling the entries. Every
// item needs all four of its parts; the first one that lacks any stops the filling, with the items
// before it left in the list.
void fillRules(engine::ListView& list, bool enemy) {
    constexpr float kItemWidth = 490.0f;
    constexpr float kTitleBelowTop = 20.0f;
    list.removeAllItems();
    for (const auto& entry : FriendConfig::ruleEntries(enemy)) {
        auto item = rowOf(kRuleItemLayout);
        auto bg = item ? child<engine::Layout>(item.get(), "Image_bg") : nullptr;
        auto title = item ? child<engine::Text>(item.get(), "Text_tile") : nullptr;
        auto data = item ? child(item.get(), "Panel_data") : nullptr;
        auto decoration = item ? child(item.get(), "Image_12") : nullptr;
        if (!bg || !title || !data || !decoration) {
            Log::logError(kOwner, "the rule item layout", kRuleItemLayout, "cannot be used");
            return;
        }
        title->setString(entry.title);
        // The bodies are written in white; on the item's light plate each
        // colour is shaded until it reads.
        constexpr float kBodySize = 18.0f;
        // The colours sit in the body's own markup, so they are adjusted there against this
        // plate's background; the label colour passed below only covers text without a colour
        // mark. The contrast asked for depends on the text size, hence the shared size constant.
        const std::string shown = readable::marksOn(entry.body, bg->getBackGroundColor(), readable::leastFor(kBodySize));
        auto body = RichTextHelper::create(
            RichTextHelper::label(shown, static_cast<int>(kBodySize), engine::Color3B{0x32, 0x37, 0x3b}, 255, "font0.ttf"),
            440.0f);
        // The item is as tall as the laid-out body plus 40: the title sits in
        // the strip above the body's area.
        body->formatText();
        // Read only after formatText has laid the text out at 440 wide, since the height depends
        // on where the lines wrap.
        const float h = body->getVirtualRendererSize().height;
        // With a body 100 high, the item and its plate are 140, the data area is 110 and the body
        // is centred at 55, so it fills 5 to 105. The title and the mark then sit at 120, above
        // the body.
        item->setContentSize({kItemWidth, h + 40.0f});
        bg->setContentSize({kItemWidth, h + 40.0f});
        data->setContentSize({kItemWidth, h + 10.0f});
        data->setPosition({0.0f, 0.0f});
        body->setAnchorPoint({0.5f, 0.5f});
        body->setPosition({kItemWidth / 2.0f, (h + 10.0f) / 2.0f});
        data->addChild(body);
        title->setPositionY(h + 40.0f - kTitleBelowTop);
        decoration->setPositionY(h + 40.0f - kTitleBelowTop);
        list.pushBackCustomItem(item);
    }
}

}  // namespace friendwins

// ---- the friend requests ----

Friend_request::Friend_request(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The list and the confirmation panel are fetched first because the listeners and the initView
    // call at the end use them.
    list_ = requiredWidget<engine::ListView>("ListView_1");
    confirm_ = requiredWidget<engine::Widget>("Panel_2");
    // The confirmation starts hidden and is shown only by the delete button when there is
    // something to delete.
    confirm_->setVisible(false);
    closeOn(requiredWidget<engine::Widget>("Panel_1"), winnames::friend_request);
    confirm_->addClickEventListenerEx([this](engine::Widget*) { confirm_->setVisible(false); });
    requiredWidget<engine::Widget>("Button_N")->addClickEventListenerEx(
        [this](engine::Widget*) { confirm_->setVisible(false); });
    requiredWidget<engine::Widget>("Button_Y")->addClickEventListenerEx([this](engine::Widget*) {
        deleteAllData();
        UIManager::instance().hide_window(winnames::friend_request);
    });
    // Three cases: without a table the click does nothing, an empty table gives the notice, and
    // only a table with entries opens the confirmation. Nothing is refused until "Button_Y" is
    // clicked.
    requiredWidget<engine::Widget>("Button_delete")->addClickEventListenerEx([this](engine::Widget*) {
        if (!table_) return;
        if (table_->empty()) {
            ChatModel::instance().showText(kNoRequest);
            return;
        }
        confirm_->setVisible(true);
    });
    requiredWidget<engine::Widget>("Button_agree")->addClickEventListenerEx([this](engine::Widget*) {
        if (!table_ || table_->empty()) return;
        // Answer 1 accepts and 0, used in deleteAllData, refuses. Each request gets its own
        // answer, with its own type.
        for (const auto& [id, a] : *table_) model().responseAddFriend(a.invitationId, 1, a.type);
        // Left as an empty map, not as no table: the delete button tells these two apart. It is
        // cleared after the loop because the loop reads from it.
        table_ = FriendModel::ApplyMap{};
        model().setApplyList(table_);
        UIManager::instance().hide_window(winnames::friend_request);
    });
    initView();
}

void Friend_request::initView() {
    updateView();
}

// Takes a fresh copy from the model and rebuilds every row, so changes made only to table_ are
// lost here unless setApplyList was called first. A null list from the model becomes no table and
// leaves the list empty.
void Friend_request::updateView() {
    list_->removeAllItems();
    const auto* apply = model().getApplyList();
    table_ = apply ? std::optional<FriendModel::ApplyMap>(*apply) : std::nullopt;
    if (!table_) return;
    // Counts the entries in map order, the same order in which rows are pushed, so that a row's
    // listener can name its place in the list.
    int position = 0;
    for (const auto& [id, a] : *table_) createItem(a, position++);
}

// Parts missing from the row layout are skipped one by one, unlike the window's own widgets, which
// are fetched as required. Without a row nothing is added.
void Friend_request::createItem(const FriendApply& a, int position) {
    auto row = rowOf(kRowLayout);
    if (!row) return;
    row->setTouchEnabled(false);
    if (auto icon = child<engine::ImageView>(row.get(), "Image_icon")) icon->loadTexture(headPicture(a.iconId, a.sex));
    if (auto level = child<engine::Text>(row.get(), "Text_level")) level->setString(std::to_string(a.level));
    if (auto title = child<engine::ImageView>(row.get(), "Image_chenghao")) {
        const auto picture = friendwins::titlePicture(a.headlevel);
        title->setVisible(picture.has_value());
        if (picture) title->loadTexture(*picture);
    }
    if (auto name = child<engine::Text>(row.get(), "Text_name")) name->setString(a.invitationName);
    if (auto gang = child<engine::Text>(row.get(), "Text_gang")) gang->setString(a.guid);
    // Copied out so that the listener does not refer to the table entry, which is erased or
    // replaced while rows still exist.
    const std::int64_t id = a.invitationId;
    if (auto agree = child(row.get(), "Button_agree")) {
        agree->addClickEventListenerEx([this, position, id](engine::Widget*) { acceptOne(position, id); });
    }
    list_->pushBackCustomItem(row);
}

// Accepts one request. The id decides which request is answered and the position only which row
// goes; an id no longer in the table is ignored, so a request is not answered twice.
void Friend_request::acceptOne(int position, std::int64_t id) {
    if (!table_) return;
    const auto it = table_->find(id);
    if (it == table_->end()) return;
    // A copy, because the erase below destroys the entry while the answer still needs its id and
    // type.
    const FriendApply a = it->second;
    list_->removeItem(position);
    table_->erase(it);
    // Stored before updateView, which reads the list back from the model and would otherwise bring
    // the accepted request back.
    model().setApplyList(table_);
    model().responseAddFriend(a.invitationId, 1, a.type);
    if (list_->getItems().empty()) {
        UIManager::instance().hide_window(winnames::friend_request);
        return;
    }
    // The remaining rows must be rebuilt because their listeners hold old positions: after row 1
    // of 0, 1, 2 is accepted, the last row stands at 1 but would still ask to remove 2.
    updateView();
}

// Refuses every request, then drops the table here and in the model. Without a table it sends
// nothing but still clears the list and closes the confirmation.
void Friend_request::deleteAllData() {
    if (table_) {
        for (const auto& [id, a] : *table_) model().responseAddFriend(a.invitationId, 0, a.type);
    }
    table_.reset();
    model().setApplyList(std::nullopt);
    list_->removeAllItems();
    confirm_->setVisible(false);
}

// ---- adding a friend by name ----

Friend_add::Friend_add(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    closeOn(requiredWidget<engine::Widget>("Panel_1"), winnames::friend_add);
    auto input = requiredWidget<engine::TextField>("TextField_input");
    // The length limit takes effect only while it is enabled, so both calls are needed.
    input->setMaxLengthEnabled(true);
    input->setMaxLength(kMaxChars);
    closeOn(requiredWidget<engine::Widget>("Button_N"), winnames::friend_add);
    // The button holds the field weakly, so its listener does not keep the field alive; once the
    // field is gone a click does nothing.
    std::weak_ptr<engine::TextField> weak = input;
    requiredWidget<engine::Widget>("Button_Y")->addClickEventListenerEx([weak](engine::Widget*) {
        if (auto field = weak.lock()) model().requestAddFriend(0, field->getString());
    });
}

// ---- the two-button tip ----

Friend_Tigmsg::Friend_Tigmsg(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    closeOn(requiredWidget<engine::Widget>("Panel_1"), winnames::friend_tigmsg);
    closeOn(requiredWidget<engine::Widget>("Button_N"), winnames::friend_tigmsg);
    requiredWidget<engine::Widget>("Button_Y")->addClickEventListenerEx([](engine::Widget*) {});
}

// ---- the team buff of a friend level ----

Friend_buff::Friend_buff(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    closeOn(requiredWidget<engine::Widget>("Panel_0"), winnames::friend_buff);
}

// Shows a level's team attributes beside those of the next one. Without a row the texts stay as
// they were; without a next level the current one stands in, so both columns show the same values.
void Friend_buff::initView(const FriendConfig::FriendLevel* row, const FriendConfig::FriendLevel* next, bool top) {
    if (!row) return;
    if (!next) next = row;
    requiredWidget<engine::Text>("text_cur")->setString(fmt::format("{}级属性", row->level));
    // At level 3 the captions read 3 and 4; at the top level both show the same number.
    requiredWidget<engine::Text>("text_next")->setString(fmt::format("{}级属性", top ? row->level : row->level + 1));
    // Resets the three attribute lines so that a call with fewer attributes does not leave old
    // ones visible. The first line stays shown even when there is no attribute to fill it.
    for (int k = 1; k <= 3; ++k) {
        const bool first = k == 1;
        for (const char* pattern : {"text_attr{}_text", "text_attr_value{}", "text_next_atrr_value{}"}) {
            requiredWidget<engine::Widget>(fmt::format(fmt::runtime(pattern), k))->setVisible(first);
        }
    }
    auto value = [](double v) { return fmt::format("+{}", v); };
    // The widget names count from 1 and the attributes from 0, hence k + 1. The layout has three
    // lines, so further attributes are not shown.
    for (std::size_t k = 0; k < row->teamAddAttrs.size() && k < 3; ++k) {
        const auto& attr = row->teamAddAttrs[k];
        auto name = requiredWidget<engine::Text>(fmt::format("text_attr{}_text", k + 1));
        name->setString(std::string(getAttributeTypeText(attr.type).value_or("")));
        name->setVisible(true);
        auto cur = requiredWidget<engine::Text>(fmt::format("text_attr_value{}", k + 1));
        cur->setString(value(attr.value));
        cur->setVisible(true);
    }
    // A loop of its own, since the next level may have a different number of attributes. Only
    // values are written; the names come from the current level.
    for (std::size_t k = 0; k < next->teamAddAttrs.size() && k < 3; ++k) {
        auto label = requiredWidget<engine::Text>(fmt::format("text_next_atrr_value{}", k + 1));
        label->setString(value(next->teamAddAttrs[k].value));
        label->setVisible(true);
    }
}

// ---- publishing a wanted notice ----

Enemy_wanted::Enemy_wanted(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    closeOn(requiredWidget<engine::Widget>("Panel_1"), winnames::enemy_wanted);
    requiredWidget<engine::Text>("Text_titile2")->setString(std::to_string(FriendConfig::settings().sendTongjiConsume));
    closeOn(requiredWidget<engine::Widget>("Button_N"), winnames::enemy_wanted);
}

std::string Enemy_wanted::message(const std::string& killerName) {
    // The killer's name enters the markup as text only.
    return "{fs=18}       {c=f6d600}" + Utils::escapeRichText(killerName) +
           "{c=ffffff}在野外地图将你击杀，你可以发布通缉，让你的好友和仙宗成员进行抓捕。\n";
}

void Enemy_wanted::initView(const WantedRow& row) {
    // Copied because the listeners run later, when the row passed in may be gone.
    const std::int64_t killId = row.killId;
    // Both publish buttons share this and differ only in the kind, 0 or 1. Without a hero the id
    // sent is 0. The window closes and the notice appears right after sending, without waiting for
    // a reply.
    auto publish = [killId](int kind) {
        auto hero = EntityManager::instance().get_player_avatar();
        model().requestPublishArrest(kind, killId, hero ? hero->getID() : 0);
        UIManager::instance().hide_window(winnames::enemy_wanted);
        ChatModel::instance().showText("你发布了通缉");
    };
    requiredWidget<engine::Widget>("Button_fabu")->addClickEventListenerEx([publish](engine::Widget*) { publish(0); });
    requiredWidget<engine::Widget>("Button_fabu2")->addClickEventListenerEx(
        [publish](engine::Widget*) { publish(1); });
    auto data = requiredWidget<engine::Widget>("Panel_data");
    // Removes the previous message, so showing another killer in the open window does not stack
    // two texts.
    data->removeAllChildren();
    auto rich = RichTextHelper::createRichText(message(row.killName), {380.0f, 0.0f});
    if (rich) {
        rich->setName("Rich_message");
        // Anchored at its top left, the text grows downwards from 20 below the panel's top: in a
        // panel 200 high it starts at 180.
        rich->setAnchorPoint({0.0f, 1.0f});
        rich->setPosition({5.0f, data->getContentSize().height - 20.0f});
        data->addChild(rich);
    }
}
