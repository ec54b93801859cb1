// The chat strip of the HUD.
#include "gamecore/systems/main/view/HudChatStrip.h"

#include "engine/ui/Widget.h"
#include "gamecore/systems/chat/model/ChatModel.h"

namespace {

// Where the strip goes in the bottom-left region.
constexpr engine::Vec2 kChatStripPos{343.0f, 10.0f};

}  // namespace

void HudChatStrip::initChatList() {
    chatStrip_ = ChatModel::instance().createChatView();
    chatStrip_->setPosition(kChatStripPos);
    regions().leftBottomPanel->addChild(chatStrip_);
}
