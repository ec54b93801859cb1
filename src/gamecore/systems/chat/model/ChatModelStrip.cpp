// The chat model's side of the HUD's chat strip: building it, its rows, its
// speaker line, its tip icons and what a click on a row's link does.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "common/utils/StringEx.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "native/system/UrlLauncher.h"

namespace {

// The team id and kind of a team link's data "/t<team id>/f<kind>"; nothing when malformed.
std::optional<std::pair<std::uint32_t, int>> teamLinkOf(std::string_view data) {
    // Looking for "/f" only after the "/t" keeps the slice length from going below zero. For
    // "/t120/f2", t is 0 and f is 5, so the team id is the 3 characters from 2 ("120") and the
    // kind is everything from 7 ("2").
    const std::size_t t = data.find("/t");
    if (t == std::string_view::npos) return std::nullopt;
    const std::size_t f = data.find("/f", t + 2);
    if (f == std::string_view::npos) return std::nullopt;
    const auto team = stringEX::wholeNumber(data.substr(t + 2, f - t - 2));
    const auto kind = stringEX::wholeNumber(data.substr(f + 2));
    // The range is checked before the cast to 32 bits: 4294967296 would otherwise wrap to team 0.
    // Such an id makes the whole link count as malformed.
    if (!team || !kind || *team < 0 || *team > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
        return std::nullopt;
    }
    return std::pair{static_cast<std::uint32_t>(*team), static_cast<int>(*kind)};
}

constexpr const char* kNotHere = "您当前不在该场景无法寻路";

// Text that wholeNumber cannot read becomes 0, so callers cannot tell it from a real 0.
int wholeOr0(std::string_view text) { return static_cast<int>(stringEX::wholeNumber(text).value_or(0)); }

// Tested by showMailIcon and showChatIcon, which raise no tip while the chat window exists.
bool chatWindowOpen() { return UIManager::instance().find_window(ChatWin::kWindowName) != nullptr; }

void openChatWindow() {
    UIManager::instance().showWindow(ChatWin::kWindowName);
}

// What a click on a row's link does, by the kind its data names.
void onRowLink(const ChatMsgPtr& record, const std::string& data) {
    // Must come first: data[0] and the substr(1) calls below need at least one character.
    if (data.empty()) return;
    const std::size_t dash = data.find('-');
    // With a dash, the number before it is the kind, so "10-7" gives 10. Without one, the first
    // character alone is the kind, so "5/t120/f2" gives 5 and leaves "/t120/f2" for teamLinkOf.
    const int kind = dash != std::string::npos ? wholeOr0(std::string_view(data).substr(0, dash))
                                               : data[0] - '0';
    const ChatSender& from = *record->getFrom();
    switch (kind) {
        case 2: {
            // A record without item data names the item by id after the kind digit: "21001" opens
            // item 1001. Item data carried by the sender record takes precedence over that id.
            if (from.itemData.empty()) {
                TipsModel::instance().openTipsByItemId(wholeOr0(std::string_view(data).substr(1)));
            } else {
                TipsModel::instance().openTips(ChatMarkup::decodeItemData(from.itemData));
            }
            return;
        }
        case 4: {
            // Both coordinates are dereferenced below, so a record lacking either does nothing.
            // Auto fight stops before the scene comparison, so it ends even when the click only
            // leads to the toast.
            if (!from.x || !from.y) return;
            MainPanel::stopAutoFight();
            auto& scenes = SceneManager::instance();
            const int scene = wholeOr0(from.sceneid);
            const int dungeon = wholeOr0(from.fubenid);
            // The walk goes within the hero's scene; another scene or dungeon only toasts.
            if (scene != scenes.get_cur_scene() || dungeon != scenes.get_cur_fuben()) {
                ChatModel::instance().showText(kNotHere);
                return;
            }
            // The recorded position is in GL coordinates; it is turned into map coordinates and
            // then into tiles, both axes being divided by the tile width. The result may be
            // fractional.
            const engine::Vec2 map = scenes.GLPosToMapPos(*from.x, *from.y);
            const auto tile = static_cast<float>(SceneConfig::LOGIC_TILE_WIDTH);
            TaskModel::instance().runToDest(map.x / tile, map.y / tile);
            return;
        }
        case 9:
            // Only a system tip's address opens, and only an http(s) one (openUrl checks).
            if (from.isMyMsg && !from.url.empty()) native::openUrl(from.url);
            return;
        case 10:
            if (from.isMyMsg && from.link) HyperLink::gotoLink(from.link);
            return;
        case 5: {
            // A team link "/t<team id>/f<kind>": kind 2 joins a three-realms
            // team; the team dungeons (kind 1) are not part of this build, so
            // their request is logged.
            const auto link = teamLinkOf(data.substr(1));
            // A malformed link comes back empty and takes the else branch too, so it is logged and
            // no request is sent.
            if (link && link->second == 2) {
                SanjieModel::instance().reqJoinTeam(link->first);
            } else {
                Log::print("ChatModel.onRowLink", "a team join request for " + data.substr(1));
            }
            return;
        }
        default:
            // 1 the sender, 3 a notice: nothing.
            return;
    }
}

}  // namespace

// The model keeps only a weak pointer, so the caller must hold the returned node; once it is
// released, strip() gives null and the strip methods below do nothing or return null. A further
// call makes the newer strip the one they reach.
engine::NodePtr ChatModel::createChatView() {
    auto strip = ChatStrip::create();
    strip->onLink = onRowLink;
    strip->onOpenChat = openChatWindow;
    strip->onSettings = [] {
        UIManager::instance().showWindow(winnames::chatSetUp);
    };
    strip->onIcon = [this](int icon) {
        auto& ui = UIManager::instance();
        switch (icon) {
            case 1:
                // The window is shown before it is looked up, so that the lookup can find a newly
                // opened one. If the cast gives null, the tab switch is skipped.
                openChatWindow();
                // The mail tab, as the window's own mail button opens it.
                if (auto win = std::dynamic_pointer_cast<ChatWin>(ui.find_window(ChatWin::kWindowName))) {
                    win->onMailButton();
                }
                break;
            case 2:
                if (ui.isRegistered(winnames::activityPromptWin)) ui.showWindow(winnames::activityPromptWin);
                break;
            case 3:
                openChatWindow();
                if (auto win = std::dynamic_pointer_cast<ChatWin>(ui.find_window(ChatWin::kWindowName))) {
                    win->updateBtns(5);
                    win->onChannelBtnClicked(ChatChannelIndex::SECRET);
                }
                // Runs whether or not the window was found, so a click takes the tip away in
                // either case.
                privateChats().setShowType(false);
                hideChatIcon();
                break;
            case 4:
                // The fireworks gifts are claimed, and the icon goes.
                FestivalDaJiYanHuaModel::instance().requestGetFireWorksLiBao();
                hideYanHuaIcon();
                break;
            case 5:
                // The robbable red envelopes: the festival container on its envelope page.
                FestivalActivityModel::instance().openWinById(FestivalFallRedEnvelopeModel::kRow);
                break;
            default:
                break;
        }
    };
    strip->onResize = [](bool grew) {
        auto hud = UIManager::instance().find_window(MainPanel::kWindowName);
        if (!hud) return;
        // The move is relative, so growing and shrinking must alternate: from 100 the panel goes
        // to 162 and back to 100, while two growths in a row would leave it at 224.
        if (auto talk = hud->seekWidgetByName("Panel_youme_talk")) talk->setPositionY(talk->getPositionY() + (grew ? 62.0f : -62.0f));
    };
    strip_ = strip;
    return strip;
}

engine::WidgetPtr ChatModel::mail_Btn() const {
    auto s = strip();
    return s ? s->icon(1) : nullptr;
}

engine::WidgetPtr ChatModel::getInstructionChild(std::string_view name) const {
    auto s = strip();
    if (!s) return nullptr;
    if (name == kMailTipName) return s->icon(1);
    return s->getChildByName<engine::Widget>(name);
}

void ChatModel::showMainPanel(const ChatMsgPtr& record) {
    if (!record || !UIManager::instance().find_window(MainPanel::kWindowName)) return;
    auto s = strip();
    if (!s) return;
    const bool system = record->getChannelId() == ChatChannel::CHANNEL_SYSTEM;
    const std::string markup = system ? ChatRender::SystemRichText(*record) : mainPanelRichText(*record);
    const ChatSender& from = *record->getFrom();
    // The last argument is true for a voice message that has not been turned into text; a
    // converted one is passed like a text row.
    s->addRow(record, markup, from.type == ChatMsgType::VOICE && !from.isVoiceToText);
}

void ChatModel::showMainSpeakerMsg() {
    auto s = strip();
    // Checked before the queue is read, so a call during a running line fetches nothing; the
    // callback below goes on with the queue later.
    if (!s || s->speakerRunning()) return;
    const ChatMsgPtr record = getSpeakerMsgs();
    if (!record) return;
    // A plain speaker tip has no blocks to draw: its text is the line.
    const ChatSender& from = *record->getFrom();
    const std::string body =
        from.isMyMsg && from.isText
            ? ChatRender::systemTipText(from.chatText, ChatChannels::getMainChatTextFontSize(),
                                        ChatChannels::getMainChannelTextColor(ChatChannel::CHANNEL_SPEAKER))
            : ChatRender::mainchatMsgsToRichText(*record);
    const std::string markup =
        ChatRender::senderSpeakerToRichText(ChatChannel::CHANNEL_SPEAKER, from, ChatChannel::CHANNEL_SPEAKER) + body;
    // Each finished line starts the next: with three queued, this call shows the first and two
    // callbacks show the others. The strip must stop reporting speakerRunning before it calls
    // back, or the check at the top ends the chain.
    s->showSpeaker(markup, [this] {
        if (CheckSpeakerMsgs()) showMainSpeakerMsg();
    });
}

// The icon numbers are those the onIcon handler switches on, so both places must change together.
void ChatModel::setNoticeVisible(int icon, bool visible) {
    auto s = strip();
    if (!s) {
        Log::print("ChatModel", "ChatModel:setNoticeVisible self.mainlayout is nil");
        return;
    }
    s->setIconVisible(icon, visible);
}

void ChatModel::showMailIcon() {
    if (!chatWindowOpen()) setNoticeVisible(1, true);
}

void ChatModel::showChatIcon() {
    if (!chatWindowOpen()) setNoticeVisible(3, true);
}

void ChatModel::showYanHuaIcon(std::optional<int> count) {
    auto s = strip();
    if (!s) return;
    // Without a count the icon keeps its earlier number. A count of 0 is still set, and the icon
    // is shown all the same.
    if (count) s->setIconCount(4, *count);
    setNoticeVisible(4, true);
}

void ChatModel::showRedBagIcon(std::optional<int> count) {
    auto s = strip();
    if (!s) return;
    if (count) s->setIconCount(5, *count);
    // The click handler for icon 5 opens the page without hiding the icon, unlike the one for icon
    // 4.
    setNoticeVisible(5, true);
}
