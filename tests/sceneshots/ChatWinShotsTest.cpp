// The chat window drawn by the desktop backend over the development village:
// the world tab with the hero's own line in a mirrored bubble on the right,
// another player's line on the left and a system row; then the mail tab with
// the development server's three mails and the attachment window of the
// first. Each text run is compared, pixel by pixel, with a fresh copy of its
// widget drawing the expected string (testsupport::expectTextShows). The
// screenshots go into sceneshots/ of the build folder. Skips without a
// display.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chat/view/ChatMailGift.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/Tap.h"
#include "tools/devserver/DevChat.h"
#include "tools/devserver/DevMail.h"

namespace {

using namespace engine;
using devserver::DevChat;

constexpr std::int32_t kHeroId = 10001;

std::shared_ptr<Text> run(const NodePtr& rich, const std::string& shown) {
    if (!rich) return nullptr;
    for (const auto& child : rich->getChildren()) {
        if (auto text = std::dynamic_pointer_cast<Text>(child); text && text->getString() == shown) return text;
    }
    return nullptr;
}

// The contrast ratio of two colours by their relative luminance (1 to 21;
// 4.5 is the usual least for body text).
double contrast(Color3B a, Color3B b) {
    const auto luminance = [](Color3B c) {
        const auto linear = [](std::uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The bubble's drawn colour inside its border, beside the message.
Color3B bubbleFill(const RgbaImage& shot, const ImageView& bubble) {
    const Size s = bubble.getContentSize();
    const Vec2 p = bubble.convertToWorldSpace({12.0f, s.height / 2});
    const int x = static_cast<int>(p.x);
    const int y = shot.height - 1 - static_cast<int>(p.y);
    return Color3B(shot.channel(x, y, 0), shot.channel(x, y, 1), shot.channel(x, y, 2));
}

// Every text run of a message reads on its bubble.
void expectReadableOn(const RgbaImage& shot, const ImageView& bubble, const NodePtr& message, const char* what) {
    ASSERT_NE(message, nullptr);
    const Color3B fill = bubbleFill(shot, bubble);
    int runs = 0;
    for (const auto& child : message->getChildren()) {
        auto text = std::dynamic_pointer_cast<Text>(child);
        if (!text) continue;
        ++runs;
        const Color4B c = text->getTextColor();
        EXPECT_GE(contrast(Color3B(c.r, c.g, c.b), fill), 4.5)
            << what << ": \"" << text->getString() << "\" on the bubble's " << int(fill.r) << "," << int(fill.g)
            << "," << int(fill.b);
    }
    EXPECT_GT(runs, 0) << what;
}

class ChatWinShots : public testsupport::ShotWorldTest {
protected:
    ChatWinShots() : ShotWorldTest("sceneshots", "chat window screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        ChatModel::instance().reset();
        MailModel::instance().fini();
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().reset();
            ChatModel::instance().reset();
            MailModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }
    void send(const native::Frame& f) { capture->peer.send(f.systemId, f.subId, f.body); }
};

TEST_F(ChatWinShots, TheWorldTabAndTheMailTabWithTheAttachmentWindow) {
    auto hud = sceneshots::hudWithHeroInTheVillage(*capture, window, kHeroId, "少侠", 30);
    ASSERT_NE(hud, nullptr);
    ChatModel::instance().registerProtocol();
    MailModel::instance().registerProtocol();

    DevChat::Speaker me;
    me.roleId = kHeroId;
    me.name = "少侠";
    DevChat::Speaker other;
    other.roleId = DevChat::kDevPlayerId;
    other.name = DevChat::kDevPlayerName;
    send(DevChat::chatLine(other, ChatChannel::CHANNEL_WORLD, "<type=0 text=大家好>", 100));
    send(DevChat::chatLine(me, ChatChannel::CHANNEL_WORLD, "<type=0 text=去打狼>", 101));
    ASSERT_TRUE(testsupport::pumpUntil([] {
        const auto* list = ChatModel::instance().getChannelMsgs(ChatChannelIndex::WORLD);
        return list && list->size() >= 2;
    }));
    // A world notice, as the tip routing files it.
    auto from = std::make_shared<ChatSender>();
    from->systemChannel = ChatChannelIndex::WORLD;
    from->chatText = "城主开放了拍卖";
    from->isMyMsg = true;
    ChatModel::instance().addChannelMsgs(
        ChatChannel::CHANNEL_SYSTEM,
        std::make_shared<ChatMsg>(ChatChannel::CHANNEL_SYSTEM, from,
                                  ChatMarkup::parseChatText("<type=0 text=城主开放了拍卖>")));

    auto win = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->showChannelMsgs(ChatChannelIndex::WORLD);
    window.runFrames(3);
    const auto& rows = win->messageList()->getItems();
    ASSERT_EQ(rows.size(), 2u) << "the notice was filed in the system list";
    win->showChannelSystemMsgs(ChatModel::instance().getChannelMsgs(ChatChannelIndex::SYSTEM)->back());
    window.runFrames(3);
    ASSERT_EQ(rows.size(), 3u);
    const RgbaImage shot = window.shoot("chat_window_world", 3);

    const auto theirs = rows[0];
    EXPECT_EQ(theirs->getName(), "other");
    testsupport::expectTextShows(window, shot, run(theirs->getChildByName("nameText"), DevChat::kDevPlayerName),
                                 DevChat::kDevPlayerName);
    const auto theirBubble = engine::seekWidgetByName<ImageView>(theirs.get(), "bubble");
    testsupport::expectTextShows(window, shot,
                                 run(theirBubble->getParent()->getChildByName("messageText"), "大家好"), "大家好");
    EXPECT_FALSE(theirBubble->isFlippedX());
    expectReadableOn(shot, *theirBubble, theirBubble->getParent()->getChildByName("messageText"), "their line");

    const auto mine = rows[1];
    EXPECT_EQ(mine->getName(), "mine");
    const auto myBubble = engine::seekWidgetByName<ImageView>(mine.get(), "bubble");
    ASSERT_NE(myBubble, nullptr);
    EXPECT_TRUE(myBubble->isFlippedX()) << "the hero's bubble is mirrored";
    expectDrawn(shot, myBubble, "the hero's bubble");
    EXPECT_GT(myBubble->convertToWorldSpace({0, 0}).x, theirBubble->convertToWorldSpace({0, 0}).x)
        << "on the right";
    testsupport::expectTextShows(window, shot, run(myBubble->getParent()->getChildByName("messageText"), "去打狼"),
                                 "去打狼");
    expectReadableOn(shot, *myBubble, myBubble->getParent()->getChildByName("messageText"), "the hero's line");
    expectDrawn(shot, engine::seekWidgetByName<Widget>(mine.get(), "headImage"), "the hero's head");

    const auto notice = rows[2];
    EXPECT_EQ(notice->getName(), "system");
    expectDrawn(shot, notice->getChildByName("badge"), "the notice's badge");
    testsupport::expectTextShows(window, shot, run(notice->getChildByName("noticeText"), "城主开放了拍卖"),
                                 "城主开放了拍卖");

    // The mail tab: the development server's three mails, the first opened.
    testsupport::tap(*win->seekWidgetByName("Button_mail"));
    devserver::DevMail mails;
    mails.seed(20000);
    capture->peer.send(26, 8, testsupport::Body().u32(20000).u32(0).u32(1).u32(0).bytes());
    send(mails.listFrame());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return rows.size() == 3 && rows[0]->getName() == "Panel_1"; }));
    window.runFrames(3);
    const RgbaImage listShot = window.shoot("chat_window_mail_list", 3);
    const char* titles[] = {"新手礼包", "来信问候", "维护补偿"};
    for (std::size_t i = 0; i < 3; ++i) {
        testsupport::expectTextShows(window, listShot, engine::seekWidgetByName<Text>(rows[i].get(), "Text_name"),
                                     titles[i]);
    }
    testsupport::expectTextShows(window, listShot, engine::seekWidgetByName<Text>(rows[1].get(), "Text_mail"),
                                 "已读邮件");
    testsupport::tap(*engine::seekWidgetByName<Widget>(rows[0].get(), "Image_bg"));
    auto gift = std::dynamic_pointer_cast<Chat_mail_gift>(UIManager::instance().find_window(Chat_mail_gift::kWindowName));
    ASSERT_NE(gift, nullptr);
    // Let the HUD's floating gain notices of the entry rise away.
    window.runFrames(240);
    const RgbaImage mailShot = window.shoot("chat_window_mail", 3);
    testsupport::expectTextShows(window, mailShot, gift->seekWidgetByName<Text>("Text_sender_name"), "系统");
    // Sent when the mails were, 20000 s on the server's clock, as the
    // client's own calendar reads that moment (the HUD's clock among them).
    const DateRecord sent = Utils::format_time_to_info(20000);
    testsupport::expectTextShows(window, mailShot, gift->seekWidgetByName<Text>("Text_send_time"),
                                 fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", sent.year, sent.month, sent.day,
                                             sent.hour, sent.min));
    ASSERT_EQ(gift->slots().size(), 2u);
    expectDrawn(mailShot, gift->slots()[0]->view, "the item's slot");
    expectText(mailShot, gift->seekWidgetByName("Button_get"), "领取");
}

}  // namespace
