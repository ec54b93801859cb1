// The chat window's anchor tab (the hosts on air, following and listening,
// the room's text chat); the voice input is ChatVoicePanel's.
#include <algorithm>
#include <string>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "config/Config.h"
#include "engine/actions/Action.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/chatYunYaModel.h"
#include "gamecore/systems/chat/view/ChatInputField.h"
#include "gamecore/systems/chat/view/ChatViewParts.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/storage/Preferences.h"

namespace {

using chatview::child;
using TouchEventType = engine::Widget::TouchEventType;

constexpr const char* kAnchorPlayImage = "ui/common_/talk_play.png";
constexpr const char* kAnchorPauseImage = "ui/common_/talk_pause.png";
// Height of the message area with one anchor row; FlushChannelAnchor takes the further rows off
// it.
constexpr float kAnchorListHeight = 440.0f;

// The rows of a list as widgets.
std::vector<engine::WidgetPtr> listRows(const std::shared_ptr<engine::ListView>& list) {
    // The result is a copy of the pointers, so it stays valid if the list changes while a caller
    // walks it.
    std::vector<engine::WidgetPtr> out;
    for (const auto& item : list->getItems()) out.push_back(item);
    return out;
}

}  // namespace

// ---- the anchor tab ----

void ChatWin::OnClickChannelAnchor() {
    list_->removeAllItems();
    // Has to come before FlushChannelAnchor, which returns early unless the anchor channel is the
    // current one.
    setChannelIndex(ChatChannel::CHANNEL_ANCHOR);
    auto& chat = ChatModel::instance();
    chat.anchorRoom().RequestYouMeTalkAnchorList();
    // Until a list arrives the tab shows the offline row.
    FlushChannelAnchor(chat.anchorRoom().GetAnchorList());
    ShowChannelAnchorMsgList(chat.anchorRoom().GetAnchorRoomMsg());
    anchorList_->setVisible(true);
    // These controls are not used on this tab. A name that the layout lacks is passed over.
    for (const char* name : {"Button_speak_input", "Button_btn_notice", "Button_additional", "btn_record", "btn_return"}) {
        if (auto w = seekWidgetByName(name)) w->setVisible(false);
    }
    if (auto w = seekWidgetByName("input_bg")) w->setVisible(true);
    // With no current anchor chosen yet, the tab starts listening to the first one by itself, as
    // if its play button had been clicked.
    if (!chat.anchorRoom().GetCurAnchorIndex()) OnClickBtnPlayAnchor(1);
}

// Builds one anchor's row; place counts from 1. A record with is_off_line set gives a row with
// only the tip text, and its other fields are not read. Returns null when the row panel cannot be
// made, and the caller then adds nothing.
engine::WidgetPtr ChatWin::createAnchorItem(const AnchorRecord& anchor, int place) {
    auto row = anchorRowPanel();
    if (!row) return nullptr;
    auto content = child<engine::Widget>(row, "Panel_2");
    auto tips = child<engine::Widget>(row, "Text_anchor_tips");
    if (anchor.is_off_line) {
        if (content) content->setVisible(false);
        if (tips) tips->setVisible(true);
        return row;
    }
    if (content) content->setVisible(true);
    if (tips) tips->setVisible(false);
    auto& chat = ChatModel::instance();
    if (auto image = child<engine::ImageView>(content, "Image_anchor")) {
        // An empty path leaves the layout's own picture in place; FlushAnchorImgHead can set the
        // portrait later.
        const std::string head = chat.anchorRoom().GetAnchorHeadPath(place);
        if (!head.empty()) image->loadTexture(head);
    }
    if (auto name = child<engine::Text>(content, "Text_name")) name->setString(anchor.name);
    // Whether an anchor is followed is stored on the device under its id, for example "anchor" +
    // "12", with 1 for followed and 0 for not. A missing key reads as not followed.
    const std::string key = "anchor" + anchor.anchor_id;
    if (auto focus = child<engine::CheckBox>(content, "CheckBox_focus")) {
        focus->setSelected(native::Preferences::shared().getIntegerForKey(key, 0) == 1);
        // The handler keeps its own copy of the key because the anchor record may be gone by the
        // time the box is changed.
        focus->addEventListener([key](engine::CheckBox*, engine::CheckBox::EventType type) {
            native::Preferences::shared().setIntegerForKey(key, type == engine::CheckBox::EventType::Selected ? 1 : 0);
        });
    }
    const bool listening = chat.anchorRoom().GetAnchorIsListening(place);
    if (auto play = child<engine::Button>(content, "Button_play")) {
        play->loadTextureNormal(listening ? kAnchorPauseImage : kAnchorPlayImage, engine::TextureResType::Frame);
        play->addClickEventListener([this, place](engine::Widget*) { OnClickBtnPlayAnchor(place); });
    }
    if (auto state = child<engine::Widget>(content, "Text_state")) state->setVisible(listening);
    return row;
}

// Switches listening on or off for one anchor. It does not join a channel itself: it stores the
// request in the anchor room and quits the current channel.
void ChatWin::OnClickBtnPlayAnchor(int place) {
    // All play buttons are blocked first, so a second click cannot start another switch during
    // this one. showAnchorListening turns them on again once no row is connecting.
    for (const auto& row : listRows(list_)) {
        if (auto play = child<engine::Widget>(child<engine::Widget>(row, "Panel_2"), "Button_play"))
            play->setTouchEnabled(false);
    }
    auto& chat = ChatModel::instance();
    // A click on the anchor being heard means stop, so only the quit is made and no new join is
    // stored.
    if (chat.anchorRoom().GetAnchorIsListening(place)) {
        chat.anchorRoom().QuitYouMeTalkChannel();
        return;
    }
    const auto& list = chat.anchorRoom().GetAnchorList();
    if (place < 1 || place > static_cast<int>(list.size())) return;
    // The flag and the cached target are both set before the quit, so the request is complete by
    // the time the channel is left.
    chat.anchorRoom().SetIsNeedJoinTalkChannel(true);
    AnchorRoom::JoinCache cache;
    // The cache counts from 0 while place counts from 1, so the third row is stored as 2.
    cache.index = place - 1;
    cache.channel_id = chat.anchorRoom().getAnchorChannelID();
    cache.name = list[static_cast<std::size_t>(place - 1)].name;
    cache.authority = native::YOUME_USER_LISTENER;
    chat.anchorRoom().SetJoinTalkChannelCache(cache);
    chat.anchorRoom().QuitYouMeTalkChannel();
}

// Rebuilds the anchor rows, one per record in list order, or a single offline row when there are
// none. A call that comes while another tab is open is ignored, because list_ is shared and would
// lose that tab's rows.
void ChatWin::FlushChannelAnchor(const std::vector<AnchorRecord>& list) {
    if (channelIndex_ != ChatChannel::CHANNEL_ANCHOR) return;
    list_->removeAllItems();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto row = createAnchorItem(list[i], static_cast<int>(i) + 1)) list_->pushBackCustomItem(row);
    }
    if (list.empty()) {
        AnchorRecord offline;
        offline.is_off_line = true;
        if (auto row = createAnchorItem(offline, 1)) list_->pushBackCustomItem(row);
    }
    if (list.size() > 1) {
        const auto items = listRows(list_);
        // The rows come from the same layout, so the first one's height stands for all.
        const float rowHeight = items.empty() ? 0.0f : items.front()->getContentSize().height;
        // Each row after the first takes its height from the message area. With three anchors and
        // rows of 100 that leaves 440 - 2 * 100 = 240; the clamp below stops at 0 when there are
        // many rows.
        const float height = kAnchorListHeight - static_cast<float>(list.size() - 1) * rowHeight;
        anchorList_->setContentSize({anchorList_->getContentSize().width, std::max(0.0f, height)});
    }
}

// Puts a portrait that arrives later into its row. place counts from 1 and is checked against the
// rows on screen, since the list may have changed in the meantime.
void ChatWin::FlushAnchorImgHead(int place, const std::string& path) {
    if (channelIndex_ != ChatChannel::CHANNEL_ANCHOR) return;
    const auto items = listRows(list_);
    if (place < 1 || place > static_cast<int>(items.size())) return;
    if (auto image = child<engine::ImageView>(child<engine::Widget>(items[static_cast<std::size_t>(place - 1)], "Panel_2"),
                                              "Image_anchor"))
        image->loadTexture(path);
}

// Repaints every row for the current listening state. Both row numbers count from 0, unlike place
// elsewhere, and an empty value matches no row.
void ChatWin::showAnchorListening(std::optional<int> listeningRow, std::optional<int> connectingRow) {
    if (channelIndex_ != ChatChannel::CHANNEL_ANCHOR) return;
    const auto items = listRows(list_);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto content = child<engine::Widget>(items[i], "Panel_2");
        auto play = child<engine::Button>(content, "Button_play");
        auto state = child<engine::Text>(content, "Text_state");
        const bool heard = listeningRow == static_cast<int>(i);
        const bool connecting = connectingRow == static_cast<int>(i);
        if (play) {
            play->loadTextureNormal(heard ? kAnchorPauseImage : kAnchorPlayImage, engine::TextureResType::Frame);
            // While any row is connecting, the play buttons of all rows stay blocked, not only
            // that row's.
            play->setTouchEnabled(!connectingRow.has_value());
        }
        if (state) {
            state->setVisible(heard || connecting);
            if (heard) state->setString("收听中");
            // Comes after the listening text, so connecting wins if both numbers name the same
            // row.
            if (connecting) state->setString("连接中");
        }
    }
}

// Packs the text with the hero's details and sends it to the anchor room. When the room refuses
// because of the sending rate, the method returns before the field is cleared, so the player keeps
// the text. Without a hero the message still goes out, with its personal fields at their defaults.
void ChatWin::sendAnchorText(const std::string& text) {
    auto& chat = ChatModel::instance();
    if (!chat.anchorRoom().GetIsCanSendAnchorMsg()) {
        chat.showText("发言过于频繁, 请稍候");
        return;
    }
    AnchorRoomMsg msg;
    if (auto h = hero()) {
        msg.nick_name = h->getName().value_or("");
        msg.user_id = std::to_string(h->getID());
        msg.vip_level = std::to_string(h->getVIP().value_or(0));
        msg.level = std::to_string(h->getLevel().value_or(0));
        msg.sex = h->getSex();
        msg.head_id = h->getIconId().value_or(0);
    }
    if (const auto server = RoleModel::instance().getSelectedServerData()) msg.server_id = server->serverID;
    msg.room_id = chat.anchorRoom().getAnchorChannelID();
    msg.plat_id = Config::instance().anchor_channel_id.value_or("内网");
    // The text goes as it is: the JSON writer escapes it.
    msg.content = text;
    const std::string json = AnchorRoom::formatAnchorMsg(msg);
    chat.anchorRoom().SendAnchorRoomTextMessage(2, json);
    // The player's own message is cached from the parsed JSON rather than from msg, so it has
    // passed through the same format as the text sent. If it cannot be parsed it is not cached,
    // but the field is cleared all the same.
    if (auto kept = AnchorRoom::parseAnchorMsg(json)) chat.anchorRoom().SetCacheMyAnchorMsg(*kept);
    input_->setText("");
}
