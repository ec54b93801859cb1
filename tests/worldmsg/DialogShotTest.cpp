// The server's dialog drawn by the desktop backend in this process: the
// loopback game-server peer sends the dialog message (0, 22), the client's
// network session hands it to the scene model, and the dialog window shows
// its text, tip, buttons and close button. The screenshot goes into the
// build folder (worldmsgshots/ under RPG_BUILD_DIR) and is read back: the
// Chinese texts are drawn inside their widgets. Skips without a display.
#include <gtest/gtest.h>

#include <memory>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/fuben/view/MessageDialogWin.h"
#include "native/net/ClientSocketProxy.h"
#include "tests/native/TempDir.h"
#include "tests/support/Display.h"
#include "tests/support/Pump.h"
#include "tests/support/SentCapture.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;
using testsupport::inked;

// Sends one dialog message over the loopback connection and checks the drawn picture as well as
// the widgets. SetUp opens the window, builds an empty scene with the UI on it, then connects the
// network callback and the scene model; the test pumps until the dialog appears, takes a
// screenshot and counts coloured pixels inside each widget's area. TearDown undoes this in roughly
// the opposite order, with the window last. Without a display the fixture skips before anything
// else is built.
class DialogShot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::hasDisplay()) GTEST_SKIP() << "no display; scripts/test provides Xvfb";
        if (!window.open("dialog screenshots", dataDir_.path().string(), "{}")) {
            GTEST_SKIP() << "the display cannot be opened";
        }
        Log::silencePrint();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        auto& ui = UIManager::instance();
        ui.resetForTests();
        ui.init();
        ui.switchScene(scene.get());

        capture = std::make_unique<testsupport::SentCapture>();
        // Hands every event of the client socket to NetManager, which is the way the peer's
        // message reaches the scene model.
        native::ClientSocketProxy::GetNetInstance().setCallback(
            [](int code, native::NetPacket* packet, int sysId, int subId, int size) {
                NetManager::on_connect_success(code, packet, sysId, subId, size);
            });
        // Reset before the scene model is initialised, so that its protocol setup starts from a
        // fresh dispatcher.
        PacketDispatcher::resetForTests();
        GameSceneModel::instance().InitGameSceneModel();
    }

    void TearDown() override {
        // GoogleTest runs TearDown even after a skip in SetUp; with no open window there is
        // nothing to undo.
        if (!window.isOpen()) return;
        PacketDispatcher::resetForTests();
        capture.reset();
        UIManager::instance().resetForTests();
        scene.reset();
        window.close();
    }

    testsupport::ShotWindow window{"worldmsgshots"};
    ScenePtr scene;
    std::unique_ptr<testsupport::SentCapture> capture;

private:
    // Holds the data folder handed to window.open(); TearDown closes the window before this member
    // is destroyed.
    nativetest::TempDir dataDir_;
};

TEST_F(DialogShot, TheServersDialogShowsItsTextTipButtonsAndCloseButton) {
    // The fields are read by position, so their order and widths must match the client's reader.
    // The 2 before the button titles is their count.
    capture->peer.send(0, 22,
                       testsupport::Body()
                           .u64(77)
                           .str("妖兽来袭，是否迎战？")
                           .u8(2)
                           .str("迎战")
                           .str("撤退")
                           .u32(0)
                           .i32(9001)
                           .u8(1)
                           .str("限时应答")
                           .u16(0)
                           .i32(-1)
                           .u8(1));
    std::shared_ptr<MessageDialogWin> dialog;
    // The message crosses a socket, so the window appears some rounds later. The condition also
    // stores the dialog, which the checks below use without testing it again.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        dialog = std::dynamic_pointer_cast<MessageDialogWin>(
            UIManager::instance().find_window(MessageDialogWin::kWindowName));
        return dialog != nullptr;
    }));
    const RgbaImage img = window.shoot("messageDialog", 4);
    // The picture size is fixed first because the backdrop check at the end reads a pixel by its
    // coordinates.
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    // The three colour tests can't overlap: white needs blue above 200 and gold below 150, and
    // either one adds up to more than 360, far from the dark limit of 250.
    const auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
    const auto gold = [](int r, int g, int b) { return r > 200 && g > 160 && b < 150; };
    const auto dark = [](int r, int g, int b) { return r + g + b < 250; };

    // The string is compared first, then its pixels: a text that is set but not drawn passes the
    // one and fails the other.
    ASSERT_EQ(dialog->contentText()->getString(), "妖兽来袭，是否迎战？");
    EXPECT_GT(inked(img, *dialog->contentText(), white), 200) << "the dialog's text";
    ASSERT_EQ(dialog->tipText()->getString(), "限时应答");
    EXPECT_GT(inked(img, *dialog->tipText(), gold), 60) << "the tip";
    ASSERT_EQ(dialog->answerButtons().size(), 2u);
    for (const auto& button : dialog->answerButtons()) {
        SCOPED_TRACE(button->getTitleText());
        // The gold plate must fill a large area, while the dark title on it needs far fewer
        // pixels.
        EXPECT_GT(inked(img, *button, gold), 1500) << "the button's image";
        EXPECT_GT(inked(img, *button, dark), 60) << "its title";
    }
    EXPECT_LT(dialog->answerButtons()[0]->getWorldBoundingBox().getMaxX(),
              dialog->answerButtons()[1]->getWorldBoundingBox().getMinX())
        << "side by side, in order";
    ASSERT_TRUE(dialog->closeButton()->isVisible());
    EXPECT_GT(inked(img, *dialog->closeButton(), white), 15) << "the close button's X";
    // Outside the dialog the backdrop dims an empty scene: dark.
    EXPECT_LT(img.channel(20, 20, 0) + img.channel(20, 20, 1) + img.channel(20, 20, 2), 90);
}

}  // namespace
