#include "gamecore/systems/chat/model/ChatModel.h"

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
#include "config/ServerParms.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameFlow.h"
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
constexpr float kTipSeconds = 0.5f;
constexpr std::size_t kHistoryTexts = 10;

struct ChannelLook {
    const char* name;
    const char* mainName;
    int colour;
    int mainColour;
};

ChannelLook lookOf(int index) {
    switch (index) {
        case ChatChannelIndex::FULL: return {"", "", 0xFFFFFF, 0xed846d};
        case ChatChannelIndex::SPEAKER: return {"【喇叭】", "喇叭", 0xFFFFFF, 0xa8dba8};
        case ChatChannelIndex::TEAM: return {"【队伍】", "队伍", 0x304A72, 0xe9d6ae};
        case ChatChannelIndex::GUILD: return {"【仙宗】", "仙宗", 0x304A72, 0xa8dba8};
        case ChatChannelIndex::WORLD: return {"【世界】", "世界", 0x304A72, 0xa8d9e6};
        case ChatChannelIndex::SYSTEM: return {"【系统】", "系统", 0xd50a3a, 0xed846d};
        case ChatChannelIndex::GUILDCAMP: return {"", "", 0x304A72, 0x119eb6};
        case ChatChannelIndex::SECRET: return {"【私聊】", "私聊", 0x304A72, 0xed846d};
        default: return {"", "", 0x304A72, 0xed846d};
    }
}

void trimTo(std::vector<ChatMsgPtr>& list, std::size_t cap) {
    if (list.size() > cap) list.erase(list.begin());
}

}  // namespace

ChatModel::ChatModel() { clear(); }

void ChatModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(9, 1, [this](const ProtocolArgs& a) { recvChatLine(a, false); });
    PacketDispatcher::register_protocol_callback(9, 2, [this](const ProtocolArgs& a) {
        onRecvSystemMsg(a.asInt(0), static_cast<std::int32_t>(a.asInt64(1)), a.asString(2));
    });
    PacketDispatcher::register_protocol_callback(9, 3, [this](const ProtocolArgs& a) { recvPrivateLine(a); });
    PacketDispatcher::register_protocol_callback(9, 9, [this](const ProtocolArgs& a) { recvChatLine(a, true); });
    // Friend lines reach the friend chat view, which this build does not have.
    PacketDispatcher::register_protocol_callback(9, 11, [](const ProtocolArgs&) {});
    PacketDispatcher::register_protocol_callback(9, 12, [](const ProtocolArgs&) {});
    PacketDispatcher::register_protocol_callback(26, 116, [this](const ProtocolArgs& a) { onOthersTeamId(a); });
}

// ---- channels ----

int ChatModel::getChannelIndexByChannelId(int channelId) {
    switch (channelId) {
        case ChatChannel::CHANNEL_WORLD: return ChatChannelIndex::WORLD;
        case ChatChannel::CHANNEL_GUILD: return ChatChannelIndex::GUILD;
        case ChatChannel::CHANNEL_TEAM: return ChatChannelIndex::TEAM;
        case ChatChannel::CHANNEL_SECRET: return ChatChannelIndex::SECRET;
        case ChatChannel::CHANNEL_SECRET_ONE: return ChatChannelIndex::SECRET;
        case ChatChannel::CHANNEL_SYSTEM: return ChatChannelIndex::SYSTEM;
        case ChatChannel::CHANNEL_GUILDCAMP: return ChatChannelIndex::GUILDCAMP;
        case ChatChannel::CHANNEL_SPEAKER: return ChatChannelIndex::SPEAKER;
        case ChatChannel::CHANNEL_FULL: return ChatChannelIndex::FULL;
        default: return ChatChannelIndex::WORLD;
    }
}

int ChatModel::getChannelIdByChannelIndex(int index) {
    switch (index) {
        case ChatChannelIndex::WORLD: return ChatChannel::CHANNEL_WORLD;
        case ChatChannelIndex::GUILD: return ChatChannel::CHANNEL_GUILD;
        case ChatChannelIndex::TEAM: return ChatChannel::CHANNEL_TEAM;
        case ChatChannelIndex::SECRET: return ChatChannel::CHANNEL_SECRET;
        case ChatChannelIndex::SECRET_ONE: return ChatChannel::CHANNEL_SECRET;
        case ChatChannelIndex::SYSTEM: return ChatChannel::CHANNEL_SYSTEM;
        case ChatChannelIndex::GUILDCAMP: return ChatChannel::CHANNEL_GUILDCAMP;
        case ChatChannelIndex::SPEAKER: return ChatChannel::CHANNEL_SPEAKER;
        case ChatChannelIndex::FULL: return ChatChannel::CHANNEL_FULL;
        default: return ChatChannel::CHANNEL_WORLD;
    }
}

std::string ChatModel::getChannelName(int channelId) { return lookOf(getChannelIndexByChannelId(channelId)).name; }
std::string ChatModel::getMainSceneChannelName(int channelId) {
    return lookOf(getChannelIndexByChannelId(channelId)).mainName;
}
int ChatModel::getChannelTextColor(int channelId) { return lookOf(getChannelIndexByChannelId(channelId)).colour; }
int ChatModel::getMainChannelTextColor(int channelId) {
    return lookOf(getChannelIndexByChannelId(channelId)).mainColour;
}

bool ChatModel::isMySend(std::int64_t roleId) {
    const auto hero = EntityManager::instance().get_player_avatar();
    return hero && hero->getID() == roleId;
}

// ---- the lists ----

const std::vector<ChatMsgPtr>* ChatModel::getChannelMsgs(int index) const {
    const auto it = session_.channelMsgs.find(index);
    return it == session_.channelMsgs.end() ? nullptr : &it->second;
}

void ChatModel::clear() {
    session_.channelMsgs.clear();
    for (int index : {ChatChannelIndex::FULL, ChatChannelIndex::SPEAKER, ChatChannelIndex::WORLD,
                      ChatChannelIndex::GUILD, ChatChannelIndex::TEAM, ChatChannelIndex::SECRET,
                      ChatChannelIndex::SYSTEM, ChatChannelIndex::ANCHOR, ChatChannelIndex::GUILDCAMP}) {
        session_.channelMsgs[index];
    }
}

void ChatModel::clearMore() {
    for (int index = 1; index <= 6; ++index) {
        const auto it = session_.channelMsgs.find(index);
        if (it != session_.channelMsgs.end()) trimTo(it->second, MSGNUMBER);
    }
}

void ChatModel::addChannelMsgs(int channelId, const ChatMsgPtr& chatMsg) {
    if (!chatMsg) return;
    const int index = getChannelIndexByChannelId(channelId);
    auto& list = session_.channelMsgs[channelId == ChatChannel::CHANNEL_SPEAKER ? ChatChannelIndex::WORLD : index];
    list.push_back(chatMsg);
    trimTo(list, MSGNUMBER);
    if (channelId == ChatChannel::CHANNEL_SPEAKER) chatMsg->setChannelId(ChatChannel::CHANNEL_WORLD);
    if (channelId == ChatChannel::CHANNEL_SECRET) kept_.secretShowType = true;
    tellChatWindow(channelId, chatMsg);
}

void ChatModel::tellChatWindow(int channelId, const ChatMsgPtr& chatMsg) {
    auto win = std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(ChatWin::kWindowName));
    if (!win) return;
    const int shown = win->getChannelIndex();
    const ChatSender& from = *chatMsg->getFrom();
    switch (channelId) {
        case ChatChannel::CHANNEL_WORLD:
        case ChatChannel::CHANNEL_TEAM:
        case ChatChannel::CHANNEL_GUILD:
        case ChatChannel::CHANNEL_GUILDCAMP:
            if (shown == getChannelIndexByChannelId(channelId)) win->addChannelMsgs(chatMsg);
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
                if (open && partner == openPartner) {
                    win->addChannelMsgs(chatMsg);
                    setSecretNotice(from.id, from.sendToId, false);
                    kept_.secretType[partner] = false;
                } else {
                    win->setTabDot(ChatChannelIndex::SECRET, true);
                }
                win->updateNewSecretNotice();
            } else if (shown == ChatChannelIndex::SECRET) {
                kept_.secretType[partner] = true;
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
    if (msgChannel == shown) return;
    if (msgChannel == ChatChannel::CHANNEL_SECRET) {
        const auto& open = win->sendToObject();
        if (!open || (open->id == 0 && open->sendToId == 0)) {
            win->setTabDot(ChatChannelIndex::SECRET, true);
        } else if (shown != ChatChannelIndex::SECRET_ONE && (from.id == open->id || from.id == open->sendToId)) {
            win->setTabDot(ChatChannelIndex::SECRET_ONE, true);
        }
        return;
    }
    win->setTabDot(msgChannel == 0 ? ChatChannelIndex::SYSTEM : msgChannel, true);
}

void ChatModel::addSpeakerMsgs(int /*channelId*/, const ChatMsgPtr& chatMsg) {
    if (!chatMsg) return;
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
    ChatMsgPtr first = list.front();
    list.erase(list.begin());
    return first;
}
}  // namespace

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
bool ChatModel::CheckSpeakerMsgs() const { return getSpeakerMsgs_new() != nullptr; }

// ---- private chat ----

const std::vector<ChatMsgPtr>* ChatModel::getSecretDataById(std::int64_t partnerId) const {
    const auto it = session_.secretTable.find(partnerId);
    return it == session_.secretTable.end() ? nullptr : &it->second;
}

bool ChatModel::getsecretType(std::int64_t partnerId) const {
    const auto it = kept_.secretType.find(partnerId);
    return it != kept_.secretType.end() && it->second;
}

std::int64_t ChatModel::partnerOf(const ChatSender& from) { return isMySend(from.id) ? from.sendToId : from.id; }

void ChatModel::setSecretNotice(std::int64_t first, std::int64_t second, bool flag) {
    kept_.secretImage[isMySend(first) ? second : first] = flag;
}

bool ChatModel::checkNotice() const {
    return std::any_of(kept_.secretImage.begin(), kept_.secretImage.end(), [](const auto& e) { return e.second; });
}

void ChatModel::showPrivateChatMsgTip(bool visible) {
    if (visible) {
        showChatIcon();
    } else {
        hideChatIcon();
    }
}

// ---- options ----

bool ChatModel::isAutoState() {
    if (std::any_of(kept_.autoState.begin(), kept_.autoState.end(), [](bool on) { return on; })) kept_.autoMode = true;
    return kept_.autoMode;
}

std::vector<std::string> ChatModel::saveSetup(const std::vector<bool>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (bool on : list) out.emplace_back(on ? "1" : "0");
    return out;
}

std::vector<bool> ChatModel::loadSetup(const std::vector<std::string>& list) {
    std::vector<bool> out;
    out.reserve(list.size());
    for (const auto& text : list) out.push_back(text == "1");
    return out;
}

void ChatModel::setValueVectorForKey(const std::vector<std::string>& list, const std::string& key) {
    std::string text;
    for (const auto& item : list) text += item + "-";
    native::Preferences::shared().setStringForKey(key, text);
}

std::vector<std::string> ChatModel::getValueVectorByKey(const std::string& key) {
    const std::string text = native::Preferences::shared().getStringForKey(key, "");
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t dash = text.find('-'); dash != std::string::npos; dash = text.find('-', start)) {
        out.push_back(text.substr(start, dash - start));
        start = dash + 1;
    }
    return out;
}

void ChatModel::setData() {
    setValueVectorForKey(saveSetup(kept_.chanelState), "CheckBox_chanelState");
    setValueVectorForKey(saveSetup(kept_.autoState), "CheckBox_autoState");
    native::Preferences::shared().setStringForKey("isVoiceToText", kept_.voiceToText ? "1" : "0");
}

void ChatModel::loadData() {
    const auto channels = getValueVectorByKey("CheckBox_chanelState");
    const auto autos = getValueVectorByKey("CheckBox_autoState");
    if (channels.empty() || autos.empty()) return;
    kept_.chanelState = loadSetup(channels);
    kept_.autoState = loadSetup(autos);
    kept_.voiceToText = native::Preferences::shared().getStringForKey("isVoiceToText", "") == "1";
}

void ChatModel::recodeInput(const std::string& text) {
    if (kept_.recordText.size() >= kHistoryTexts) kept_.recordText.erase(kept_.recordText.begin());
    kept_.recordText.push_back(text);
}

// ---- the level gate ----

bool ChatModel::isReachChatLevel(int channel) {
    const ServerParms& parms = ServerParms::instance();
    if (parms.is_gm != 0) return true;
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
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    const int vip = hero ? hero->getVIP().value_or(0) : 0;
    const int compared = vip >= parms.vip_level_by_chat ? vipNeeded : needed;
    if (level >= compared) return true;
    showText(fmt::format("{}级开启{}聊天", compared, getMainSceneChannelName(channel)));
    return false;
}

// ---- sending ----

void ChatModel::sendChatMsg(int channel, std::string_view text, int moneyFlag) {
    if (!text.empty() && text.front() == '@') {
        sendGMChatInfo(std::string(text));
        return;
    }
    PacketDispatcher::send_protocol(9, 1, {channel, moneyFlag, formatChatText(text)});
}

void ChatModel::sendPrivateChatMsg(const Value& roleId, std::string_view text, int checkFlag) {
    std::int64_t id = 0;
    if (roleId.isNumber()) {
        id = roleId.asInt64();
    } else if (roleId.isString()) {
        const auto digits = stringEX::wholeNumber(roleId.asString());
        if (!digits) {
            Log::logError("ChatModel.sendPrivateChatMsg: the receiver is no role id");
            return;
        }
        id = *digits;
    } else {
        return;
    }
    PacketDispatcher::send_protocol(9, 2, {static_cast<std::int32_t>(id), formatChatText(text), checkFlag});
}

void ChatModel::sendCustomChatMsg(int channel, const std::string& blockText, int moneyFlag) {
    PacketDispatcher::send_protocol(9, 1, {channel, moneyFlag, blockText});
}

void ChatModel::sendGMNotice(const std::string& text, int position) {
    PacketDispatcher::send_protocol(9, 3, {text, position});
}

void ChatModel::inputTeam(int memberCount, std::uint32_t teamId, std::string_view dungeonName, int type) {
    const std::string caption = "/m申请入队" + std::to_string(memberCount) + "/3";
    const std::string raw = formatTeam(caption, teamId, type) + std::string(dungeonName) + ";";
    sendChatMsg(ChatChannel::CHANNEL_WORLD, raw, 4);
}

// ---- the relation query ----

void ChatModel::requestOthersTeamId(std::int64_t playerId, Asker asker) {
    asked_.pendingRelations.push_back({playerId, asker});
    PacketDispatcher::send_protocol(26, 116, {playerId, 2, Value::list({kPropTeam, kPropSect})});
}

void ChatModel::onOthersTeamId(const ProtocolArgs& args) {
    native::NetPacket& in = args.pack();
    const bool online = in.readByte() == 1;
    const std::uint32_t count = in.readUInt();
    std::vector<std::int64_t> values;
    if (online) {
        // A count past the packet's end throws at the first missing entry (the dispatcher's banner).
        for (std::uint32_t i = 0; i < count; ++i) {
            values.push_back(static_cast<std::int32_t>(in.readUInt()));
            in.readUInt();  // the kind: the entries come in the order asked
        }
    }
    while (values.size() < 2) values.push_back(otherPlayermodel::kOffline);
    if (asked_.pendingRelations.empty()) {
        Log::logError("ChatModel.onOthersTeamId: a team-and-sect reply nobody asked for is dropped");
        return;
    }
    const PendingRelation asked = asked_.pendingRelations.front();
    asked_.pendingRelations.pop_front();
    const Relation relation{asked.playerId, values[0], values[1]};
    auto& ui = UIManager::instance();
    switch (asked.asker) {
        case Asker::ChatWindow:
            if (auto chat = std::dynamic_pointer_cast<ChatWin>(ui.find_window(ChatWin::kWindowName))) {
                chat->onRelation({relation.playerId, relation.teamId, relation.sectId});
            }
            return;
        case Asker::FriendWindow:
            if (auto win = ui.find_window(FriendModel::kWindowName)) {
                if (auto v = std::dynamic_pointer_cast<FriendViews>(win)) v->initBtnView(relation.teamId, relation.sectId);
            }
            return;
        case Asker::OtherPlayer:
            otherPlayermodel::instance().showDataWin(relation.playerId, relation.teamId, relation.sectId);
            return;
    }
}

// ---- life ----

void ChatModel::_init() {
    session_ = Session{};
    if (voice_.recordTimer) voice_.recordTimer->cancel();
    voice_ = Voice{};
    clear();
    loadData();
    isAutoState();
    const std::string stored = native::Preferences::shared().getStringForKey("VoiceId", "");
    const auto id = stringEX::wholeNumber(stored);
    session_.voiceid = id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}

void ChatModel::fini() {
    _init();
    if (auto s = strip()) s->stopEffects();
    SetAnchorListRequestTimerStop();
    if (asked_.anchorMsgGap) asked_.anchorMsgGap->cancel();
    asked_ = Asked{};
}

void ChatModel::reset() {
    fini();
    kept_ = Kept{};
    run_ = Run{};
    if (room_.fade) room_.fade->stop();
    room_ = Room{};
}

// ---- toasts and floating tips ----

void ChatModel::showText(const std::string& text) {
    std::string shown = text;
    static constexpr std::string_view kSmall = "fs=16";
    static constexpr std::string_view kLarge = "fs=20";
    for (auto at = shown.find(kSmall); at != std::string::npos; at = shown.find(kSmall, at + kLarge.size())) {
        shown.replace(at, kSmall.size(), kLarge);
    }
    CenterNotice::addNotice(shown);
}

void ChatModel::showTigMsgs(const std::string& text) {
    auto& ui = UIManager::instance();
    const auto names = ui.getCurAllActiveWinNameByOrder();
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
    label->setPosition({visible.width * 0.5f, visible.height * 0.65f});
    window->windowView->addChild(label);
    label->runAction(engine::Sequence::create({
        engine::MoveBy::create(kTipSeconds, {0.0f, kTipRise}),
        engine::RemoveSelf::create(),
    }));
}

// ---- the history ----

std::string ChatModel::historyPath() {
    return (std::filesystem::path(native::dataDir()) / "chat" / "chatcontent.txt").string();
}

std::string ChatModel::pack(const PackValue& value) {
    switch (value.kind) {
        case PackValue::Kind::Nil: return "nil";
        case PackValue::Kind::Bool: return value.boolean ? "true" : "false";
        case PackValue::Kind::Number:
            return std::isfinite(value.number) ? stringEX::numberText(value.number) : "0";
        case PackValue::Kind::String: {
            std::string out = "'";
            for (unsigned char c : value.text) {
                if (c == '\'' || c == '\\') {
                    out += '\\';
                    out += static_cast<char>(c);
                } else if (c == '\n') {
                    out += "\\n";
                } else if (c == '\r') {
                    out += "\\r";
                } else if (c < 0x20 || c == 0x7f) {
                    out += fmt::format("\\{:03d}", c);
                } else {
                    out += static_cast<char>(c);
                }
            }
            return out + "'";
        }
        case PackValue::Kind::List: {
            std::string out = "{";
            for (const auto& item : value.list) out += pack(item) + ",";
            return out + "}";
        }
        case PackValue::Kind::Map: {
            std::string out = "{";
            for (const auto& [k, v] : value.map) out += "[" + pack(k) + "]=" + pack(v) + ",";
            return out + "}";
        }
    }
    return "nil";
}

namespace {

using PackValue = ChatModel::PackValue;

PackValue mapOf(std::vector<std::pair<PackValue, PackValue>> pairs) {
    PackValue v;
    v.kind = PackValue::Kind::Map;
    v.map = std::move(pairs);
    return v;
}
PackValue listOf(std::vector<PackValue> items) {
    PackValue v;
    v.kind = PackValue::Kind::List;
    v.list = std::move(items);
    return v;
}
PackValue key(const char* name) { return PackValue::of(std::string(name)); }
PackValue packNumber(double n) { return PackValue::of(n); }

PackValue packSender(const ChatSender& f) {
    return mapOf({{key("num"), packNumber(f.num)},
                  {key("id"), packNumber(static_cast<double>(f.id))},
                  {key("name"), PackValue::of(f.name)},
                  {key("channelId"), packNumber(f.channelId)},
                  {key("chatText"), PackValue::of(f.chatText)},
                  {key("sendToId"), packNumber(static_cast<double>(f.sendToId))},
                  {key("sendToname"), PackValue::of(f.sendToname)},
                  {key("sex"), packNumber(f.sex)},
                  {key("level"), packNumber(f.level)},
                  {key("icontId"), packNumber(f.icontId)},
                  {key("time"), packNumber(static_cast<double>(f.time))},
                  {key("type"), packNumber(f.type)}});
}

PackValue packMessage(const ChatMsg& m) {
    std::vector<PackValue> blocks;
    for (const ChatBlock& b : m.getMsgs()) {
        std::vector<std::pair<PackValue, PackValue>> attrs;
        for (const auto& [k, v] : b.attriParams) attrs.emplace_back(PackValue::of(k), PackValue::of(v));
        blocks.push_back(mapOf({{key("msgType"), packNumber(b.msgType)}, {key("attriParams"), mapOf(std::move(attrs))}}));
    }
    return mapOf({{key("channelId"), packNumber(m.getChannelId())},
                  {key("from"), packSender(*m.getFrom())},
                  {key("msgs"), listOf(std::move(blocks))}});
}

}  // namespace

void ChatModel::saveChatData() {
    if (const auto* flow = GameFlow::port.get(); flow && flow->atLogin()) return;
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    const std::filesystem::path path = historyPath();
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && session_.secretTable.empty()) return;
    std::vector<std::pair<PackValue, PackValue>> store;
    for (const auto& [partner, list] : session_.secretTable) {
        std::vector<PackValue> messages;
        for (const auto& m : list) messages.push_back(packMessage(*m));
        store.emplace_back(packNumber(static_cast<double>(partner)), listOf(std::move(messages)));
    }
    const PackValue whole =
        mapOf({{packNumber(hero->getID()), listOf({store.empty() ? listOf({}) : mapOf(std::move(store))})}});
    const std::string text = "ChatContent=" + pack(whole);
    // Written next to the file, then renamed over it: a failed write leaves the old file whole.
    if (native::makeDirectories(path.parent_path().string())) {
        const std::filesystem::path temp = path.string() + ".tmp";
        bool written = false;
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            written = static_cast<bool>(out.flush());
        }
        if (written) std::filesystem::rename(temp, path, ec);
        if (!written || ec) {
            std::filesystem::remove(temp, ec);
            Log::logError("ChatModel.saveChatData: the chat history could not be written");
        }
    }
    native::Preferences::shared().setStringForKey("VoiceId", std::to_string(session_.voiceid.value_or(0)));
}

// ---- chat markup of guide texts ----

std::string ChatModel::AnalyzeInfo(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "#c") == 0 && i + 8 <= text.size()) {
            const std::string_view hex = text.substr(i + 2, 6);
            const bool isHex = std::all_of(hex.begin(), hex.end(),
                                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
            if (isHex) {
                out += "{c=";
                out.append(hex);
                out += "}";
                i += 7;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
