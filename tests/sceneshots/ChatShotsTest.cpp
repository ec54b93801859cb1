// The HUD's chat strip and the marquee drawn by the desktop backend over the
// development village, fed by the development server's own chat frames: two
// rows (a dev player's line with a face and an item link in the item's
// colour, a tip), the speaker line above them and a marquee line. Each text
// run is compared, pixel by pixel, with a fresh copy of its widget drawing
// the expected string (testsupport::expectTextShows). The screenshots go into
// sceneshots/ of the build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/protocol/TipMsg.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatNoticeWin.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevChat.h"

namespace {

using namespace engine;
using devserver::DevChat;

// The text runs of a laid-out rich text, in order.
std::vector<std::shared_ptr<Text>> runs(const std::shared_ptr<RichText>& rich) {
    std::vector<std::shared_ptr<Text>> out;
    if (!rich) return out;
    for (const auto& child : rich->getChildren()) {
        if (auto text = std::dynamic_pointer_cast<Text>(child)) out.push_back(text);
    }
    return out;
}

std::shared_ptr<Text> run(const std::shared_ptr<RichText>& rich, const std::string& shown) {
    for (const auto& text : runs(rich)) {
        if (text->getString() == shown) return text;
    }
    return nullptr;
}

NodePtr face(const std::shared_ptr<RichText>& rich) {
    if (!rich) return nullptr;
    for (const auto& child : rich->getChildren()) {
        if (child && child->getChildByName("frame")) return child;
    }
    return nullptr;
}

class ChatShots : public testsupport::ShotWorldTest {
protected:
    ChatShots() : ShotWorldTest("sceneshots", "chat screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        ChatModel::instance().reset();
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().reset();
            ChatModel::instance().reset();
        }
        ShotWorldTest::TearDown();
    }
};

TEST_F(ChatShots, TheStripShowsTwoRowsTheSpeakerLineAndTheMarquee) {
    auto hud = sceneshots::hudWithHeroInTheVillage(*capture, window, 10001, "少侠", 30);
    ASSERT_NE(hud, nullptr);
    ChatModel::instance().registerProtocol();
    auto strip = ChatModel::instance().strip();
    ASSERT_NE(strip, nullptr);

    // The entry's lines (a dev player's line, the marquee tip, the strip tip)
    // after a speaker line: the last two rows are the line and the tip.
    DevChat world;
    const auto entry = world.entryFrames(100);
    ASSERT_EQ(entry.size(), 3u);
    const auto send = [&](const native::Frame& f) { capture->peer.send(f.systemId, f.subId, f.body); };
    send(entry[1]);
    DevChat::Speaker crier;
    crier.roleId = 990002;
    crier.name = "喊话人";
    send(DevChat::chatLine(crier, ChatChannel::CHANNEL_SPEAKER, "<type=0 text=今晚攻城>", 100));
    send(entry[0]);
    send(entry[2]);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return strip->rowCount() >= 4 && strip->speakerRunning(); }));
    auto marquee = std::dynamic_pointer_cast<ChatNoticeWin>(UIManager::instance().find_window(ChatNoticeWin::kWindowName));
    ASSERT_NE(marquee, nullptr);
    // The marquee line starts at x = 600 of its band, beyond the right end of
    // a band narrower than that; let it move in until the whole line lies in
    // the band, then hold it still for the comparison with its reference.
    ASSERT_NE(marquee->current(), nullptr);
    const auto inBand = [&] {
        const auto line = marquee->current();
        const auto* band = line ? dynamic_cast<const Widget*>(line->getParent()) : nullptr;
        if (!band) return false;
        const Rect inner = band->getWorldBoundingBox();
        const Rect box = line->getWorldBoundingBox();
        return box.size.width > 0 && box.getMinX() >= inner.getMinX() && box.getMaxX() <= inner.getMaxX();
    };
    for (int frame = 0; frame < 20 * 60 && !inBand(); ++frame) window.waitFrames(1);
    ASSERT_TRUE(inBand()) << "the marquee line never lay whole in its band";
    marquee->current()->stopAllActions();
    // The item link's caption is compared without its underline, drawn on its own.
    const auto item = run(strip->rowText(2), "[灵宠项圈（1阶）]");
    ASSERT_NE(item, nullptr);
    const auto underline = item->getChildByName("underline");
    ASSERT_NE(underline, nullptr);
    const RgbaImage withUnderline = window.shoot("chat_strip_underline", 3);
    expectDrawn(withUnderline, underline, "the item link's underline");
    underline->setVisible(false);
    const RgbaImage shot = window.shoot("chat_strip", 3);
    ASSERT_EQ(shot.width, 1136);

    const auto line = strip->rowText(2);
    testsupport::expectTextShows(window, shot, run(line, "开发者"), "开发者");
    testsupport::expectTextShows(window, shot, run(line, "大家好"), "大家好");
    testsupport::expectTextShows(window, shot, item, "[灵宠项圈（1阶）]");
    // The item's blue, lightened in its hue until it reads on the mid grey of
    // a road or night grass showing through the strip.
    const engine::Color3B itemBlue = readable::colourOn(engine::Color3B(0x2B, 0x82, 0xDB), engine::Color3B(100, 100, 100),
                                                        readable::leastFor(item->getFontSize()));
    EXPECT_EQ(item->getTextColor(), Color4B(itemBlue.r, itemBlue.g, itemBlue.b, 255)) << "the item's colour";
    expectDrawn(shot, face(line), "the face");

    const auto tip = strip->rowText(3);
    testsupport::expectTextShows(window, shot, run(tip, "开发者进入了开发服，大家欢迎！"), "开发者进入了开发服，大家欢迎！");

    const auto speaker = strip->speakerText();
    testsupport::expectTextShows(window, shot, run(speaker, "【喊话人】 :  "), "【喊话人】 :  ");
    testsupport::expectTextShows(window, shot, run(speaker, "今晚攻城"), "今晚攻城");

    const auto band = marquee->current();
    ASSERT_NE(band, nullptr);
    testsupport::expectTextShows(window, shot, run(band, "恭喜开发者登顶天梯，威震八方！"), "恭喜开发者登顶天梯，威震八方！");
}

}  // namespace
