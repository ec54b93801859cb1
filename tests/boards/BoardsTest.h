// Fixture of the board-game tests: the draw tests' fixture (the loopback
// game-server peer, the draws' layouts and windows, the hero and records)
// with the shipped layouts of the linglong illusion and dragon-cave windows
// and of the shared confirm and result windows, and helpers for the hero's
// gold, the notices, the wire bodies and what the client sent.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/act_reward_display/model/DrawRoulette.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"
#include "gamecore/systems/linglonghuanjing/view/ShowRewardsWin.h"
#include "gamecore/systems/linglonghuanjing/view/linglonghuanjingWin.h"
#include "gamecore/systems/linglonghuanjing/view/tiangeduobaoWin.h"
#include "gamecore/systems/longkubaozang/config/LKBXGeneralConf.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"
#include "gamecore/systems/longkubaozang/view/longkubaozangWin.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "outside/yunyingtimemodel.h"
#include "tests/draws/DrawsTest.h"
#include "tests/support/Pump.h"
#include "tests/support/Tap.h"

namespace boardstest {

using testsupport::Body;
using testsupport::SentFrame;

// Most state these tests touch lives in singletons that outlast a test, so it is cleared both
// before and after each one. The helpers below play the server by building a message body by hand
// and passing it to deliver(), then read what the client sent back from the capture.
class BoardsTest : public drawstest::DrawsTest {
protected:
    void SetUp() override {
        DrawsTest::SetUp();
        for (const char* folder : {"res/ui/linglonghuanjing", "res/ui/longkubaozang", "res/ui/csd/result",
                                   "res/ui/scene_effect", "res/ui/frame_res/csb/new_uieffect/411",
                                   "res/ui/frame_res/csb/new_uieffect/2"}) {
            useShippedLayouts(folder);
        }
        windows();
        clearState();
    }
    void TearDown() override {
        // The records are ended first, while the models still hold their state, because the end of
        // an activity also takes its button and closes its windows. The models are cleared only
        // after that.
        for (int id : {linglonghuanjingModel::kActivityId, longkubaozangmodel::kActivityId}) {
            yunyingtimemodel::instance().setRunning(id, false);
        }
        clearState();
        DrawsTest::TearDown();
    }
    // Called from SetUp and TearDown alike, so it has to work whether or not anything was used.
    // The fini() calls also drop remembered choices such as the linglong auto-play setting.
    static void clearState() {
        linglonghuanjingModel::instance().fini();
        linglonghuanjingModel::reloadTable();
        longkubaozangmodel::instance().fini();
        LKBXGeneralConf::reload();
        ResultWin::cancel();
        CenterNotice::destory();
        HudNoticeStore::instance().reset();
    }
    void hudUp() {
        openMainHud();
        windows();
    }
    // The hero's unbound gold, through the property message.
    void heroGold(int gold) {
        // The avatar is created only when there is none, so a second call in the same test changes
        // the gold of the same hero.
        if (!registry().get_player_avatar()) registry().create_player_avatar(4242);
        // The row number on the wire is one less than the value rowOf returns: a row it gives as
        // 12 is sent as 11.
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "noBindYuanBao") - 1);
        deliver(0, 7, Body().u8(1).u8(row).i32(gold));
    }
    // Looks only at what the peer has captured so far and does not wait. Use settled() for the
    // first look after an action; further message kinds can then be read with this one.
    std::vector<SentFrame> sentAt(int sys, int sub) {
        std::vector<SentFrame> out;
        for (auto& f : capture->sent()) {
            if (f.sys == sys && f.sub == sub) out.push_back(f);
        }
        return out;
    }
    // Lets frames the client sent reach the peer.
    std::vector<SentFrame> settled(int sys, int sub) {
        // The condition is never true, so the pump runs for the whole 100 ms. That is what gives
        // weight to a check that nothing was sent.
        testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(100));
        return sentAt(sys, sub);
    }
    // Returns null when the window is not open. Callers that dereference the result directly need
    // the window open first.
    template <typename T>
    static std::shared_ptr<T> widgetOf(const char* window, const std::string& name) {
        auto w = UIManager::instance().find_window(window);
        return w ? w->seekWidgetByName<T>(name) : nullptr;
    }

    // The texts of the centre notices shown (toasts included).
    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        // An item whose label is not an engine::Text is skipped, so the list can be shorter than
        // the notices shown.
        for (const auto& item : CenterNotice::items()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(item->label())) out.push_back(t->getString());
        }
        return out;
    }
    // Matches the whole string, not a part of it, and does not tell whether the notice is new: an
    // older one still listed counts too.
    static bool noticed(const std::string& text) {
        for (const auto& n : notices()) {
            if (n == text) return true;
        }
        return false;
    }

    // ---- the linglong illusion's wire ----

    struct View {
        int winType = 1, isFree = 1, freeTime = 0, jifen = 0, duobaoNum = 0, currentPos = 0;
        std::vector<std::pair<int, int>> rewards;  // index, position
        std::vector<int> taken;
    };
    // The reader relies on order and width alone, so both must match field by field. The fixed
    // part takes 15 bytes, each reward 3 and each taken cell 1; a full board of 66 with nothing
    // taken comes to 15 + 1 + 198 + 1 = 215 bytes.
    void view(const View& v) {
        Body b;
        b.i8(static_cast<std::int8_t>(v.winType)).i8(static_cast<std::int8_t>(v.isFree)).i32(v.freeTime);
        b.i32(v.jifen).i32(v.duobaoNum).i8(static_cast<std::int8_t>(v.currentPos));
        b.i8(static_cast<std::int8_t>(v.rewards.size()));
        for (auto [index, pos] : v.rewards) b.i16(static_cast<std::int16_t>(index)).u8(static_cast<std::uint8_t>(pos));
        b.i8(static_cast<std::int8_t>(v.taken.size()));
        for (int p : v.taken) b.u8(static_cast<std::uint8_t>(p));
        deliver(174, 220, b.bytes());
    }
    // The board's 66 rewards, index n on cell n.
    static std::vector<std::pair<int, int>> fullBoard() {
        std::vector<std::pair<int, int>> out;
        for (int i = 1; i <= 66; ++i) out.emplace_back(i, i);
        return out;
    }
    // Positions and their count are signed bytes, so values up to 127 arrive as written. That
    // leaves room for landings past cell 66, such as 70.
    void played(int winType, const std::vector<int>& positions) {
        Body b;
        b.i8(static_cast<std::int8_t>(winType)).i8(3).i8(static_cast<std::int8_t>(positions.size()));
        for (int p : positions) b.i8(static_cast<std::int8_t>(p));
        deliver(174, 221, b.bytes());
    }
    // Only the ids vary; the other three values around each id are the same for each item.
    void claimed(int winType, const std::vector<int>& itemIds) {
        Body b;
        b.i8(static_cast<std::int8_t>(winType)).i8(static_cast<std::int8_t>(itemIds.size()));
        for (int id : itemIds) b.u8(1).i32(2).i32(id).u8(0);
        deliver(174, 223, b.bytes());
    }

    // ---- the dragon cave's wire ----

    struct Board {
        // By default there are no free rolls and two resets left, so a roll on a default board has
        // to be paid for with scrolls or gold.
        int pos = 0, free = 0, scrolls = 0, reset = 0, resets = 2;
        std::vector<std::array<int, 3>> log;  // type, id, count
    };
    void board(const Board& d) {
        Body b;
        b.u8(static_cast<std::uint8_t>(d.pos)).u8(static_cast<std::uint8_t>(d.free)).i32(d.scrolls);
        b.u8(static_cast<std::uint8_t>(d.reset)).u8(static_cast<std::uint8_t>(d.resets));
        // The log count is an int32 here, unlike the one-byte counts of the linglong messages.
        // Each entry then takes 10 bytes: type, id, count and a closing byte that is 1.
        b.i32(static_cast<std::int32_t>(d.log.size()));
        for (const auto& e : d.log) b.u8(static_cast<std::uint8_t>(e[0])).i32(e[1]).i32(e[2]).u8(1);
        deliver(174, 216, b.bytes());
    }
    // The target is sent as an int32, so a test can name a cell far outside the board. The number
    // need not fit the distance: the walk goes by the target.
    void rolled(int number, int target) { deliver(174, 217, Body().u8(static_cast<std::uint8_t>(number)).i32(target).bytes()); }
    void cellState(int reward) { deliver(174, 218, Body().u8(1).u8(1).u8(static_cast<std::uint8_t>(reward)).bytes()); }
};

}  // namespace boardstest
