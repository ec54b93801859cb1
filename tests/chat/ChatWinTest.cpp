// The chat window against the real chat and mail models in the scene state,
// with a real loopback peer: tabs, sending, the message lists, the private
// chat and the blacklist, the sender menu, the input box and panels, and the
// mail tab with the attachment window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/state/StateTest.h"
#include "tests/support/Tap.h"

namespace {

using testsupport::Body;
constexpr std::int32_t kHeroId = 10001;

class ChatWindow : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        ChatModel::instance().reset();
        ChatModel::instance().registerProtocol();
        MailModel::instance().fini();
        MailModel::instance().registerProtocol();
        hero()->setID(kHeroId);
        hero()->setName("少侠");
        hero()->setLevel(30);
        CenterNotice::clearAll();
        ChatWin::registerIfAbsent();
    }
    void TearDown() override {
        UIManager::instance().hide_window(ChatWin::kWindowName);
        ChatModel::instance().reset();
        MailModel::instance().fini();
        StateTest::TearDown();
    }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    std::shared_ptr<ChatWin> open() {
        auto win = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
        settle();
        return win;
    }
    void line(std::int32_t sender, int channel, const std::string& name, const std::string& text) {
        Body b;
        b.i32(1).i32(sender).i32(1).u8(static_cast<std::uint8_t>(channel)).u8(1).u8(0).u8(0).u8(1).i16(20).u8(2).u8(0)
            .i32(0).i32(0).u8(0).str(name).u32(1000).u16(0).str(text);
        capture->peer.send(9, 1, b.bytes());
        settle();
    }
};

void dump(const engine::Node* node, int depth) {
    const auto p = node->getPosition();
    const auto s = node->getContentSize();
    const auto a = node->getAnchorPoint();
    printf("%*s%s pos(%.0f,%.0f) size(%.0f,%.0f) anchor(%.1f,%.1f) scale %.2f vis %d\n", depth * 2, "",
           node->getName().c_str(), p.x, p.y, s.width, s.height, a.x, a.y, node->getScale(), node->isVisible());
    for (const auto& c : node->getChildren()) dump(c.get(), depth + 1);
}

TEST_F(ChatWindow, DebugRow) {
    auto win = open();
    line(990001, 4, "开发者", "<type=0 text=大家好>");
    line(kHeroId, 4, "少侠", "<type=0 text=hello>");
    for (const auto& item : win->messageList()->getItems()) dump(item.get(), 0);
}

}  // namespace
