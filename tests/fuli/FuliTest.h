// The welfare hall's fixture: in the game scene with a hero, the welfare
// models registered, the loopback peer sending their messages.
#pragma once

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/audio/RecordingAudio.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"
#include "gamecore/systems/fuli/view/FuLiWin.h"
#include "gamecore/systems/fuli/view/FuliPages.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "outside/UpdateManager.h"
#include "outside/VIPModel.h"
#include "tests/state/StateTest.h"

namespace fulitest {

using testsupport::Body;

// The models, managers and notice store used here are singletons that outlive a single test, so
// SetUp and TearDown both reset them. A test that changes another shared instance has to restore
// it as well, or the change carries over into the next test.
class Fuli : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        HudNoticeStore::instance().reset();
        playInTheScene();
        // fini comes before init, so both models are set up anew whatever entering the scene or an
        // earlier test left in them.
        model().fini();
        shouLingLiBaoModel::instance().fini();
        model().init_fuli_cc();
        shouLingLiBaoModel::instance().initShouLingLiBaoProtocol();
        // Clearing comes last, so the packets and sounds of scene entry and model setup don't
        // count in a test's exact totals.
        capture->clearSent();
        backend.recordingAudio().clearCalls();
    }
    void TearDown() override {
        // The windows are hidden while the models are still set up, and the base fixture is torn
        // down last, the reverse of SetUp.
        UIManager::instance().hide_window(FuliHallViews::kWindowName);
        UIManager::instance().hide_window(BoxTipsViews::kWindowName);
        model().fini();
        shouLingLiBaoModel::instance().fini();
        UpdateManager::instance().is_ios_shenhe = false;
        VIPModel::instance().reset();
        HudNoticeStore::instance().reset();
        StateTest::TearDown();
    }
    static FuliModel& model() { return FuliModel::instance(); }
    std::shared_ptr<PlayerAvatar> hero() const { return EntityManager::instance().get_player_avatar(); }
    // Plays the server's side of one message. sys and sub are cut to one byte each, so both must
    // stay within 0 to 255. settle() runs before the return, so a test can check the effect on its
    // next line.
    void send(int sys, int sub, const Body& b) {
        capture->peer.send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), b.bytes());
        settle();
    }
    void signState(int days, int state, std::int32_t boxes, std::int32_t openDay) {
        send(150, 1, Body().u8(static_cast<std::uint8_t>(days)).u8(static_cast<std::uint8_t>(state)).i32(boxes).i32(openDay));
    }
    // Bit 0 of bits stands for the first online card, so 0b1 marks that card as claimed.
    void onlineTime(std::int32_t seconds, std::uint8_t bits) { send(150, 2, Body().i32(seconds).u8(bits)); }
    // Opens or closes offline hang-up (a server bit of the hero).
    void offlineOpen(bool open) { hero()->openWords().setSystemOpenL(open ? (1 << SystemIDS::siPractice) : 0); }
    int awardSounds() const {
        int n = 0;
        for (const auto& c : const_cast<Fuli*>(this)->backend.recordingAudio().calls()) {
            if (c.op == "playEffect" && c.path.find("getaward") != std::string::npos) ++n;
        }
        return n;
    }
    // Null when the window isn't found or is of another type, which is why tests assert on it
    // before use.
    std::shared_ptr<FuLiWin> hall() const {
        return std::dynamic_pointer_cast<FuLiWin>(UIManager::instance().find_window(FuliHallViews::kWindowName));
    }
    std::shared_ptr<FuLiWin> openHall() {
        UIManager::instance().showWindow(FuliHallViews::kWindowName);
        return hall();
    }
    // A window the store holds no state for reads as no dot.
    bool hudDot() const { return HudNoticeStore::instance().state(FuliHallViews::kWindowName).value_or(false); }
    // Runs the frame scheduler for about `seconds` seconds.
    void pass(float seconds) { step(static_cast<int>(seconds / 0.25f + 0.5f), 0.25f); }
};

}  // namespace fulitest
