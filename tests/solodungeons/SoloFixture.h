// Fixture of the small solo dungeons: the client in the scene state with its
// HUD, the dungeons' handlers registered, and the loopback game-server peer
// sending their messages through the network session.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/fabaofb/config/FabaoFbConfig.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/fuben/view/FbNameLayer.h"
#include "gamecore/systems/guaji/config/GuaJiConfig.h"
#include "gamecore/systems/guaji/model/GuaJiModel.h"
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/personal_boss/model/PersonalBossModel.h"
#include "tests/state/StateTest.h"
#include "tests/support/Tap.h"

namespace solo {

using testsupport::Body;

class SoloDungeons : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        CenterNotice::clearAll();
        FabaoFbModel::instance().fini();
        FabaoFbModel::instance().init_fuli_cc();
        PersonalBossModel::instance().initPersonalBossProtocol();
        LiudaolunhuiModel::instance().setInfo({});
        LiudaolunhuiModel::instance().registerProtocol();
        GuaJiModel::instance().init_fuli_cc();
        hero()->setLevel(40);
        capture->clearSent();
    }
    void TearDown() override {
        FabaoFbModel::instance().fini();
        LiudaolunhuiModel::instance().setInfo({});
        BossStatisticsPanel::setNeedShow(false);
        StateTest::TearDown();
    }

    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static FabaoFbModel& fabao() { return FabaoFbModel::instance(); }

    template <typename T = engine::Widget>
    static std::shared_ptr<T> in(const std::shared_ptr<GUIWindow>& win, std::string_view name) {
        auto found = win ? win->seekWidgetByName<T>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static std::string textIn(const std::shared_ptr<GUIWindow>& win, std::string_view name) {
        auto t = in<engine::Text>(win, name);
        return t ? t->getString() : "<none>";
    }
    // The nodes of that name on the UI root, oldest first.
    static std::vector<engine::NodePtr> onRoot(std::string_view name) {
        std::vector<engine::NodePtr> out;
        for (const auto& child : UIManager::instance().get_ui_root()->getChildren()) {
            if (child && child->getName() == name) out.push_back(child);
        }
        return out;
    }
    static std::string bannerText(const engine::NodePtr& banner) {
        auto t = engineUIHelper::findWidgetByName<engine::Text>(banner.get(), "Text_fb_name");
        return t ? t->getString() : "<none>";
    }

    // The peer's message, handled before this returns.
    void deliver(int sys, int sub, const Body& body = Body()) {
        capture->peer.send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes());
        settle();
    }
    // Game time passes (frames of 0.1 s).
    void wait(float seconds) { step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
    std::vector<testsupport::SentFrame> sent(int sys, int sub) { return capture->sentOf(sys, sub); }
    // The server moves the hero and the scene finishes loading: the loading
    // screen goes, then the scene's ready point, as at the loading's end.
    void arrive(int fuben, int scene) {
        serverEnters(fuben, scene);
        LoadingWin::closeWin();
        CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    }

    // (20, 16): entries left, a count, the difficulty index, extra entries.
    void winData(int left, int extra, int index = 1) {
        deliver(20, 16, Body().u8(static_cast<std::uint8_t>(left)).u8(2).u8(static_cast<std::uint8_t>(index))
                            .u8(static_cast<std::uint8_t>(extra)));
    }
    // (20, 17): the wave, total kills, experience, kills in the wave, seconds left.
    void progress(int wave, int kills, int seconds) {
        deliver(20, 17, Body().u8(static_cast<std::uint8_t>(wave)).u16(30).i32(5000)
                            .i16(static_cast<std::int16_t>(kills)).i32(seconds));
    }
    // (20, 18): the end flag, experience, damage, wave, time.
    void end(int flag) { deliver(20, 18, Body().u8(static_cast<std::uint8_t>(flag)).i32(1).i32(2).u8(15).i32(300)); }
};

}  // namespace solo
