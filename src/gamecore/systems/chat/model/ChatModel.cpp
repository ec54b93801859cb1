#include "gamecore/systems/chat/model/ChatModel.h"

#include <algorithm>
#include <cctype>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "native/net/NetPacket.h"

namespace {

// Above the windows, below the loading overlay.
constexpr int kTipZOrder = 998;
constexpr float kTipFontSize = 24.0f;
constexpr float kTipRise = 60.0f;

}  // namespace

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
    if (text.empty()) return;
    state_.tips.push_back(text);
    Log::print("ChatModel.showTigMsgs", text);
    engine::Node* root = UIManager::instance().get_ui_root();
    if (!root) return;
    auto& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    auto label = engine::Text::create(text, "", kTipFontSize);
    label->setTextColor(engine::Color4B(255, 236, 160, 255));
    label->enableOutline(engine::Color4B(40, 20, 0, 255), 2);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({origin.x + visible.width * 0.5f, origin.y + visible.height * 0.62f});
    root->addChild(label, kTipZOrder);
    label->runAction(engine::Sequence::create({
        engine::MoveBy::create(0.9f, {0.0f, kTipRise}),
        engine::FadeOut::create(0.6f),
        engine::RemoveSelf::create(),
    }));
}

engine::NodePtr ChatModel::createChatView() {
    auto strip = engine::Widget::create();
    strip->setName("chatView");
    strip->setContentSize({360.0f, 70.0f});
    // The mail tip icon sits at the strip's left end; it opens the mail
    // window once the mail feature draws one.
    auto mail = engine::Button::create("ui/mainpanel/mail.png");
    mail->setName(kMailTipName);
    mail->setPosition({24.0f, 35.0f});
    strip->addChild(mail);
    state_.mailBtn = mail;
    return strip;
}

engine::WidgetPtr ChatModel::getInstructionChild(std::string_view name) const {
    if (name != kMailTipName) return nullptr;
    return state_.mailBtn.lock();
}

// ---- the relation query ----

void ChatModel::requestOthersTeamId(std::int64_t playerId) {
    state_.pendingRelations.push_back(playerId);
    PacketDispatcher::send_protocol(26, 116, {playerId, 2, Value::list({kPropTeam, kPropSect})});
}

void ChatModel::onOthersTeamId(const ProtocolArgs& args) {
    native::NetPacket& in = args.pack();
    const bool online = in.readByte() != 0;
    const std::uint32_t count = in.readUInt();
    std::int64_t teamId = otherPlayermodel::kOffline;
    std::int64_t sectId = otherPlayermodel::kOffline;
    if (online) {
        // Each entry names its property; a reply for properties not asked
        // for leaves those values as they are. A count past the packet's end
        // throws at the first missing entry (the dispatcher's banner).
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::int64_t value = static_cast<std::int32_t>(in.readUInt());
            const std::uint32_t type = in.readUInt();
            if (type == kPropTeam) teamId = value;
            if (type == kPropSect) sectId = value;
        }
    }
    if (state_.pendingRelations.empty()) {
        Log::logError("ChatModel.onOthersTeamId: a team-and-sect reply nobody asked for is dropped");
        return;
    }
    const std::int64_t playerId = state_.pendingRelations.front();
    state_.pendingRelations.pop_front();
    auto& ui = UIManager::instance();
    if (auto chat = std::dynamic_pointer_cast<ChatWin>(ui.find_window(ChatWin::kWindowName))) {
        chat->onRelation({playerId, teamId, sectId});
        return;
    }
    if (ui.find_window(FriendModel::kWindowName)) {
        state_.friendWinRelation = Relation{playerId, teamId, sectId};
        return;
    }
    otherPlayermodel::instance().showDataWin(playerId, teamId, sectId);
}

// ---- chat markup of guide texts ----

std::string ChatModel::AnalyzeInfo(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "#c") == 0 && i + 8 <= text.size()) {
            const std::string_view hex = text.substr(i + 2, 6);
            const bool isHex = std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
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
