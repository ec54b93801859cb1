/*
 * Keeps the chat lines of the running session in one list per channel index and passes new ones on
 * to the chat window while it is open. Packets come in through the callbacks set in
 * registerProtocol; typed text is turned into blocks on its way out. Speaker lines form two
 * queues, filled by addSpeakerMsgs and emptied from the front. _init starts a session afresh, fini
 * ends one by way of _init, and reset also drops what outlives a session.
 */
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/ChatHistory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "config/ServerParms.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameFlow.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/chat/model/ChatDefines.h"
#include "gamecore/systems/chat/model/ChatMarkup.h"
#include "gamecore/systems/chat/view/ChatNoticeWin.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/net/NetPacket.h"
#include "native/storage/DataDir.h"
#include "native/storage/Preferences.h"

namespace {

constexpr float kTipFontSize = 22.0f;
constexpr float kTipRise = 50.0f;

// Removes one entry at most, the oldest. That holds the cap for a list that is trimmed after each
// single append.
void trimTo(std::vector<ChatMsgPtr>& list, std::size_t cap) {
    if (list.size() > cap) list.erase(list.begin());
}

// What a friend line shows: its texts as written, a face, an item, a voice
// or a position as a word.
std::string friendLineText(std::string_view markup) {
    std::string out;
    for (const ChatBlock& block : ChatMarkup::parseChatText(markup)) {
        switch (block.msgType) {
            case ChatMsgType::TEXT:
                if (const std::string* text = block.attr("text")) out += Utils::decodeChatTextAttri(*text);
                break;
            case ChatMsgType::FACE:
                out += "[表情]";
                break;
            case ChatMsgType::ITEM:
                out += "[物品]";
                break;
            case ChatMsgType::VOICE:
                out += "[语音]";
                break;
            case ChatMsgType::POSI:
                out += "[位置]";
                break;
            // Other kinds add no word, and neither does text outside a block, which has type MAX.
            // A line made of nothing else comes back empty, and recvFriendLine drops it.
            default:
                break;
        }
    }
    return out;
}

// (9, 11): a line from a friend (sender's name, time, info type, text,
// server id). This client has no one-to-one friend chat view: the line is
// kept for the friend window, unread, under the sender's name.
void recvFriendLine(const ProtocolArgs& a) {
    const std::string sender = a.asString(0);
    const std::string text = friendLineText(a.asString(3));
    if (sender.empty() || text.empty()) {
        Log::logInfo("ChatModel: a friend line without a sender or a text is dropped");
        return;
    }
    // The hero's own line, echoed, is no news.
    const auto hero = EntityManager::instance().get_player_avatar();
    // A hero without a name yet compares as empty, which can't match, since an empty sender has
    // already been turned away.
    if (hero && hero->getName().value_or("") == sender) return;
    FriendModel::instance().setOnlineNotShowingChat(sender, text);
}

}  // namespace

ChatModel::ChatModel() { clear(); }

// The callbacks that capture this need the model to live for as long as they stay registered.
// Messages 1 and 9 share one handler and differ only in its flag.
void ChatModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(9, 1, [this](const ProtocolArgs& a) { recvChatLine(a, false); });
    PacketDispatcher::register_protocol_callback(9, 2, [this](const ProtocolArgs& a) {
        onRecvSystemMsg(a.asInt(0), static_cast<std::int32_t>(a.asInt64(1)), a.asString(2));
    });
    PacketDispatcher::register_protocol_callback(9, 3, [this](const ProtocolArgs& a) { recvPrivateLine(a); });
    PacketDispatcher::register_protocol_callback(9, 9, [this](const ProtocolArgs& a) { recvChatLine(a, true); });
    PacketDispatcher::register_protocol_callback(9, 11, [](const ProtocolArgs& a) { recvFriendLine(a); });
    // The empty handler accepts this message and does nothing with it.
    PacketDispatcher::register_protocol_callback(9, 12, [](const ProtocolArgs&) {});
    PacketDispatcher::register_protocol_callback(26, 116, [this](const ProtocolArgs& a) { onOthersTeamId(a); });
}

// Without a hero no line counts as the player's own.
bool ChatModel::isMySend(std::int64_t roleId) {
    const auto hero = EntityManager::instance().get_player_avatar();
    return hero && hero->getID() == roleId;
}

// ---- the lists ----

const std::vector<ChatMsgPtr>* ChatModel::getChannelMsgs(int index) const {
    // The lookup uses find so that asking for an unknown index doesn't create a list. Null means
    // that there is no such list, which differs from a list without lines.
    const auto it = session_.channelMsgs.find(index);
    return it == session_.channelMsgs.end() ? nullptr : &it->second;
}

void ChatModel::clear() {
    session_.channelMsgs.clear();
    for (int index : {ChatChannelIndex::FULL, ChatChannelIndex::SPEAKER, ChatChannelIndex::WORLD,
                      ChatChannelIndex::GUILD, ChatChannelIndex::TEAM, ChatChannelIndex::SECRET,
                      ChatChannelIndex::SYSTEM, ChatChannelIndex::ANCHOR, ChatChannelIndex::GUILDCAMP}) {
        // Indexing creates the empty list, so getChannelMsgs returns a list and not null for these
        // indexes even before the first line arrives.
        session_.channelMsgs[index];
    }
}

void ChatModel::clearMore() {
    // Indexes 1 to 6 run from the speaker to the camp list. The marquee queue (0) and the private
    // list (8) are left alone.
    for (int index = 1; index <= 6; ++index) {
        const auto it = session_.channelMsgs.find(index);
        if (it != session_.channelMsgs.end()) trimTo(it->second, MSGNUMBER);
    }
}

void ChatModel::addChannelMsgs(int channelId, const ChatMsgPtr& chatMsg) {
    if (!chatMsg) return;
    const int index = ChatChannels::getChannelIndexByChannelId(channelId);
    // A speaker line is kept with the world lines. The SPEAKER list itself is the queue that
    // addSpeakerMsgs fills.
    auto& list = session_.channelMsgs[channelId == ChatChannel::CHANNEL_SPEAKER ? ChatChannelIndex::WORLD : index];
    list.push_back(chatMsg);
    trimTo(list, MSGNUMBER);
    // The message is relabelled before the window is told, while the argument stays the speaker
    // channel. tellChatWindow needs both: it picks its branch by the argument and the tab dot by
    // the message's own channel.
    if (channelId == ChatChannel::CHANNEL_SPEAKER) chatMsg->setChannelId(ChatChannel::CHANNEL_WORLD);
    if (channelId == ChatChannel::CHANNEL_SECRET) private_.setShowType(true);
    tellChatWindow(channelId, chatMsg);
}

void ChatModel::tellChatWindow(int channelId, const ChatMsgPtr& chatMsg) {
    auto win = std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(ChatWin::kWindowName));
    // With the chat window closed nothing below runs, the unread marks included.
    if (!win) return;
    const int shown = win->getChannelIndex();
    const ChatSender& from = *chatMsg->getFrom();
    switch (channelId) {
        case ChatChannel::CHANNEL_WORLD:
        case ChatChannel::CHANNEL_TEAM:
        case ChatChannel::CHANNEL_GUILD:
        case ChatChannel::CHANNEL_GUILDCAMP:
            // A line is added to the view only if its own tab is shown; otherwise the dot at the
            // end of this method announces it.
            if (shown == ChatChannels::getChannelIndexByChannelId(channelId)) win->addChannelMsgs(chatMsg);
            break;
        case ChatChannel::CHANNEL_SYSTEM:
            if (shown == ChatChannelIndex::SYSTEM) win->addChannelMsgs(chatMsg);
            break;
        case ChatChannel::CHANNEL_SPEAKER:
            win->updateBtns(2);
            win->showChannelMsgs(ChatChannel::CHANNEL_WORLD);
            break;
        case ChatChannel::CHANNEL_SECRET: {
            const std::int64_t partner = partnerOf(from);
            const auto& open = win->sendToObject();
            const std::int64_t openPartner = open ? partnerOf(*open) : 0;
            if (shown == ChatChannelIndex::SECRET_ONE) {
                // The test of open matters because openPartner is 0 without a conversation, and a
                // partner of 0 would then seem to match.
                if (open && partner == openPartner) {
                    win->addChannelMsgs(chatMsg);
                    // The player is looking at this conversation, so the line counts as read as
                    // soon as it is added.
                    setSecretNotice(from.id, from.sendToId, false);
                    private_.setUnread(partner, false);
                } else {
                    win->setTabDot(ChatChannelIndex::SECRET, true);
                }
                win->updateNewSecretNotice();
            } else if (shown == ChatChannelIndex::SECRET) {
                // The mark is set before the window is refreshed, so that a refresh that reads it
                // finds the new state.
                private_.setUnread(partner, true);
                win->updateSecretChannel();
            } else {
                win->setTabDot(ChatChannelIndex::SECRET, true);
            }
            break;
        }
        default:
            break;
    }
    // The tab dots.
    const int msgChannel = chatMsg->getChannelId();
    // A wire channel is compared with a tab index here, which works because both give one name the
    // same number.
    if (msgChannel == shown) return;
    if (msgChannel == ChatChannel::CHANNEL_SECRET) {
        const auto& open = win->sendToObject();
        // A target whose two ids are both 0 counts as no open conversation.
        if (!open || (open->id == 0 && open->sendToId == 0)) {
            win->setTabDot(ChatChannelIndex::SECRET, true);
        } else if (shown != ChatChannelIndex::SECRET_ONE && (from.id == open->id || from.id == open->sendToId)) {
            // The line belongs to the conversation held open while another tab is shown, so the
            // dot goes to the partner tab.
            win->setTabDot(ChatChannelIndex::SECRET_ONE, true);
        }
        return;
    }
    // Channel 0 has no tab of its own among the window's tabs, so its dot goes to the system tab.
    win->setTabDot(msgChannel == 0 ? ChatChannelIndex::SYSTEM : msgChannel, true);
}

void ChatModel::addSpeakerMsgs(int /*channelId*/, const ChatMsgPtr& chatMsg) {
    if (!chatMsg) return;
    // The sender's systemChannel picks the queue: any value but 0 goes to the speaker queue, and 0
    // goes to the marquee queue and opens its window. Neither queue is trimmed here; lines leave
    // as they are taken.
    if (chatMsg->getFrom()->systemChannel != 0) {
        session_.channelMsgs[ChatChannelIndex::SPEAKER].push_back(chatMsg);
        showMainSpeakerMsg();
        return;
    }
    session_.channelMsgs[ChatChannelIndex::FULL].push_back(chatMsg);
    UIManager::instance().showWindow(ChatNoticeWin::kWindowName);
}

namespace {
ChatMsgPtr takeFirst(std::vector<ChatMsgPtr>& list) {
    if (list.empty()) return nullptr;
    // The pointer is copied before the erase, which destroys the list's own element.
    ChatMsgPtr first = list.front();
    list.erase(list.begin());
    return first;
}
}  // namespace

// Takes the line out of the queue, so each call yields the next one, and null once the queue is
// empty. The variants ending in _new only look at the first line and leave it there.
ChatMsgPtr ChatModel::getSpeakerMsgs() { return takeFirst(session_.channelMsgs[ChatChannelIndex::SPEAKER]); }
ChatMsgPtr ChatModel::getFullSpeakerMsgs() { return takeFirst(session_.channelMsgs[ChatChannelIndex::FULL]); }
ChatMsgPtr ChatModel::getSpeakerMsgs_new() const {
    const auto* list = getChannelMsgs(ChatChannelIndex::SPEAKER);
    return list && !list->empty() ? list->front() : nullptr;
}
ChatMsgPtr ChatModel::getFullSpeakerMsgs_new() const {
    const auto* list = getChannelMsgs(ChatChannelIndex::FULL);
    return list && !list->empty() ? list->front() : nullptr;
}
// Goes through the variant that only looks, so that checking doesn't use up a line.
bool ChatModel::CheckSpeakerMsgs() const { return getSpeakerMsgs_new() != nullptr; }

// ---- private chat ----

std::int64_t ChatModel::partnerOf(const ChatSender& from) { return isMySend(from.id) ? from.sendToId : from.id; }

void ChatModel::showPrivateChatMsgTip(bool visible) {
    if (visible) {
        showChatIcon();
    } else {
        hideChatIcon();
    }
}

// ---- the level gate ----

bool ChatModel::isReachChatLevel(int channel) {
    const ServerParms& parms = ServerParms::instance();
    if (parms.is_gm != 0) return true;
    // Channels without a case ask for level 1, CHANNEL_SECRET among them. The level for private
    // chat is found under CHANNEL_SECRET_ONE.
    int needed = 1;
    int vipNeeded = 1;
    switch (channel) {
        case ChatChannel::CHANNEL_SECRET_ONE:
            needed = parms.chat_secret_level;
            vipNeeded = parms.vip_chat_level;
            break;
        case ChatChannel::CHANNEL_WORLD:
            needed = parms.chat_world_level;
            vipNeeded = parms.vip_world_chat_level;
            break;
        case ChatChannel::CHANNEL_TEAM:
            needed = parms.chat_team_level;
            vipNeeded = parms.vip_team_chat_level;
            break;
        case ChatChannel::CHANNEL_GUILD:
        case ChatChannel::CHANNEL_GUILDCAMP:
            needed = parms.chat_guild_level;
            vipNeeded = parms.vip_guild_chat_level;
            break;
        default:
            break;
    }
    const auto hero = EntityManager::instance().get_player_avatar();
    // A missing hero, or one whose level isn't known yet, counts as level 0 and fails any positive
    // requirement.
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    const int vip = hero ? hero->getVIP().value_or(0) : 0;
    // VIP rank doesn't lift the gate, it picks which level applies. With vip_level_by_chat 3, a
    // normal level of 30 and a VIP level of 10, a hero of level 12 passes at VIP 3, while at VIP 2
    // the toast asks for 30.
    const int compared = vip >= parms.vip_level_by_chat ? vipNeeded : needed;
    if (level >= compared) return true;
    // A refusal tells the player at once, so this check suits the moment of sending and not a
    // silent poll.
    showText(fmt::format("{}级开启{}聊天", compared, ChatChannels::getMainSceneChannelName(channel)));
    return false;
}

// ---- sending ----

void ChatModel::sendChatMsg(int channel, std::string_view text, int moneyFlag) {
    // Tested on the raw text, since formatChatText would wrap the "@" in a block. The channel and
    // the money flag play no part for such a line.
    if (!text.empty() && text.front() == '@') {
        sendGMChatInfo(std::string(text));
        return;
    }
    PacketDispatcher::send_protocol(9, 1, {channel, moneyFlag, ChatMarkup::formatChatText(text)});
}

void ChatModel::sendPrivateChatMsg(const Value& roleId, std::string_view text, int checkFlag) {
    std::int64_t id = 0;
    if (roleId.isNumber()) {
        id = roleId.asInt64();
    } else if (roleId.isString()) {
        // The receiver may come as a number or as digits in a string. A string that is no number
        // is logged, while any other kind of value ends the call quietly.
        const auto digits = stringEX::wholeNumber(roleId.asString());
        if (!digits) {
            Log::logError("ChatModel.sendPrivateChatMsg: the receiver is no role id");
            return;
        }
        id = *digits;
    } else {
        return;
    }
    // The id goes out as 32 bits, so it has to fit in that range.
    PacketDispatcher::send_protocol(9, 2, {static_cast<std::int32_t>(id), ChatMarkup::formatChatText(text), checkFlag});
}

// Expects finished blocks and sends them unchanged. In formatChatText they would be taken for
// typed text, because "<type" starts with no known code.
void ChatModel::sendCustomChatMsg(int channel, const std::string& blockText, int moneyFlag) {
    PacketDispatcher::send_protocol(9, 1, {channel, moneyFlag, blockText});
}

void ChatModel::sendGMNotice(const std::string& text, int position) {
    PacketDispatcher::send_protocol(9, 3, {text, position});
}

void ChatModel::inputTeam(int memberCount, std::uint32_t teamId, std::string_view dungeonName, int type) {
    // The caption brings its own "/m" besides the tag's code, so the payload starts with it. For 2
    // members, team 15, type 1 and dungeon X the raw text is </m/m申请入队2/3/t15/f1>X; and X with its
    // semicolon becomes a text block after the team block.
    const std::string caption = "/m申请入队" + std::to_string(memberCount) + "/3";
    const std::string raw = ChatMarkup::formatTeam(caption, teamId, type) + std::string(dungeonName) + ";";
    sendChatMsg(ChatChannel::CHANNEL_WORLD, raw, 4);
}

// ---- the relation query ----

// ---- life ----

void ChatModel::_init() {
    session_ = Session{};
    private_.clearLines();
    voice_.restart();
    // Has to come after the new Session, which would otherwise replace the lists that clear
    // creates.
    clear();
    options_.loadData();
    options_.isAutoState();
    const std::string stored = native::Preferences::shared().getStringForKey("VoiceId", "");
    const auto id = stringEX::wholeNumber(stored);
    // A stored text that is no whole number leaves the voice id unset.
    session_.voiceid = id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}

void ChatModel::fini() {
    // Ending a session already prepares the next one. What kept_ holds survives this and goes only
    // in reset.
    _init();
    // The strip can be absent, so it is tested before use.
    if (auto s = strip()) s->stopEffects();
    anchor_.fini();
    query_.fini();
}

void ChatModel::reset() {
    fini();
    kept_ = Kept{};
    private_.reset();
    // Has to follow fini, which loads the stored options through _init; in the other order they
    // would be back after the reset.
    options_ = ChatOptions{};
    voice_.reset();
    anchor_.reset();
}

// ---- toasts and floating tips ----

void ChatModel::showText(const std::string& text) {
    std::string shown = text;
    static constexpr std::string_view kSmall = "fs=16";
    static constexpr std::string_view kLarge = "fs=20";
    // The search goes on behind each replacement, so every mark is enlarged once and the loop
    // ends. It works on a copy because the caller's text is const.
    for (auto at = shown.find(kSmall); at != std::string::npos; at = shown.find(kSmall, at + kLarge.size())) {
        shown.replace(at, kSmall.size(), kLarge);
    }
    CenterNotice::addNotice(shown);
}

void ChatModel::showTigMsgs(const std::string& text) {
    auto& ui = UIManager::instance();
    const auto names = ui.getCurAllActiveWinNameByOrder();
    // Without an active window there is nothing to hang the tip on, and the call ends before the
    // log entry as well.
    if (names.empty()) return;
    const auto window = ui.find_window(names.back());
    if (!window || !window->windowView) return;
    // Every tip the player is shown is noted in the log.
    Log::logInfo("ChatModel.showTigMsgs", text);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    auto label = engine::Text::create(text, "", kTipFontSize);
    label->setName("floatingTip");
    label->setTextColor(engine::Color4B(255, 255, 0, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    label->setAnchorPoint({0.5f, 0.5f});
    float y = visible.height * 0.65f;
    // Over a dialog the tip's whole rise stays under the dialog's title.
    if (auto title = window->seekWidgetByName<engine::Text>("Text_title"); title && title->isVisible()) {
        const engine::Size box = title->getContentSize();
        // The title's origin is brought into the window view's coordinates, because y is measured
        // there.
        const engine::Vec2 bottom = window->windowView->convertToNodeSpace(title->convertToWorldSpace({0.0f, 0.0f}));
        const float top = y + kTipRise + label->getContentSize().height * 0.5f;
        // Moves the tip only if its rise would reach the title and it starts below the title's
        // upper edge. With y 650, a label 30 high and a title from 700 to 740, the top would be
        // 715, so y becomes 633 and the rise ends at 698, 2 below the title.
        if (top > bottom.y && y < bottom.y + box.height) y = bottom.y - kTipRise - label->getContentSize().height * 0.5f - 2.0f;
    }
    label->setPosition({visible.width * 0.5f, y});
    window->windowView->addChild(label);
    // As long as a centre notice: it stays, then rises and fades.
    label->runAction(engine::Sequence::create({
        engine::DelayTime::create(CenterNotice::ITEM_SHOW_TIME),
        engine::Spawn::create({engine::MoveBy::create(CenterNotice::ITEM_EXIT_TIME, {0.0f, kTipRise}),
                               engine::FadeOut::create(CenterNotice::ITEM_EXIT_TIME)}),
        engine::RemoveSelf::create(),
    }));
}

// ---- the history ----

void ChatModel::saveChatData() {
    // A missing port counts as not being at login, and the save goes on.
    if (const auto* flow = GameFlow::port.get(); flow && flow->atLogin()) return;
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    // When the history is skipped, the voice id isn't stored either.
    if (!ChatHistory::write(hero->getID(), private_.all())) return;
    // An unset voice id is stored as 0, so it comes back as 0 in the next _init and no longer as
    // unset.
    native::Preferences::shared().setStringForKey("VoiceId", std::to_string(session_.voiceid.value_or(0)));
}

// ---- chat markup of guide texts ----

std::string ChatMarkup::AnalyzeInfo(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The size test makes sure that six characters follow "#c". A shorter code, or one with
        // other characters in it, is copied as it stands.
        if (text.compare(i, 2, "#c") == 0 && i + 8 <= text.size()) {
            const std::string_view hex = text.substr(i + 2, 6);
            // The cast to unsigned char matters because isxdigit is undefined for negative values,
            // which the bytes of Chinese text can be.
            const bool isHex = std::all_of(hex.begin(), hex.end(),
                                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
            if (isHex) {
                out += "{c=";
                out.append(hex);
                out += "}";
                // Together with the loop's own step this passes all eight characters of the code:
                // "a#cFF0000b" becomes "a{c=FF0000}b".
                i += 7;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
