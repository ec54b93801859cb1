// The fixture of the cross-server boss tests: the arena fixture's scene with
// the main HUD, the boss's handlers and the buff messages registered, the
// boss's windows and the result screen registered, a hero of level 120 in a
// sect of camp 1, and helpers that send the boss's messages and read what
// the windows show.
#pragma once

#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/control/BuffCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenLayer.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenRankWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenSceneWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/support/Tap.h"

namespace crossbosstest {

using testsupport::Body;

class CrossBossTest : public arenatest::ArenaTest {
protected:
    void SetUp() override {
        // Comes first because the lines below need what it sets up: hero() is used without a null
        // check, and the capture peer belongs to the base.
        ArenaTest::SetUp();
        // The models are singletons that outlive a test, so leftovers are cleared before the
        // handlers are registered and messages can arrive.
        kfBossFubenModel::instance().reset();
        kfBossFubenModel::instance().initProtocol();
        activitymodel::instance().initactivityFubenProtocol();
        BuffCC::instance().registerProtocol();
        CenterNotice::clearAll();
        hero()->setLevel(120);
        // The rankings look the hero up by this name, so rows meant for the hero must use
        // kHeroName.
        hero()->setName(kHeroName);
        hero()->setGuildId(1001);
        hero()->setGuildCamp(1);
    }
    void TearDown() override {
        // The windows are closed while the models and the scene still exist; the models are
        // cleared next, and the base goes last.
        for (const char* name : {winnames::kfBossHallWin, winnames::kfBossFubenSceneWin, winnames::kfBossFubenRankWin,
                                 winnames::kfBossFubenSceneRankWin}) {
            UIManager::instance().hide_window(name);
        }
        bossbuffmodel::instance().fini();
        kfBossFubenModel::instance().reset();
        CenterNotice::clearAll();
        ArenaTest::TearDown();
    }

    static constexpr const char* kHeroName = "青云子";
    // The base's wait renames the hero; the rankings find the hero by its name, so it gets it back.
    void settle() {
        // The name is put back after the wait, not before, or the base would overwrite it again.
        // The helpers below wait through this method, so the hero has its name when a test reads a
        // window.
        ArenaTest::settle();
        hero()->setName(kHeroName);
    }

    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static kfBossFubenModel& model() { return kfBossFubenModel::instance(); }
    static std::shared_ptr<kfBossHallWin> hall() { return kfBossHallWin::find(); }
    static kfBossFubenLayer* bossTab() {
        auto h = hall();
        // Gives null when the hall is closed or the layer at that index is of another type.
        return h ? dynamic_cast<kfBossFubenLayer*>(h->getLayerByIndex(kfBossFubenModel::kBossTab)) : nullptr;
    }
    static std::shared_ptr<kfBossFubenSceneWin> stageWin() { return kfBossFubenSceneWin::find(); }

    // A widget's text under a root.
    static std::string textOf(engine::Widget* root, std::string_view name) {
        // A missing root or widget fails the test but returns an empty text, so the remaining
        // checks still run.
        auto t = root ? engine::seekWidgetByName<engine::Text>(root, name) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->getString() : std::string();
    }
    // The boss tab must be open already, as bossTab() is used here without a null check.
    static std::string tabText(std::string_view name) { return textOf(bossTab()->getView().get(), name); }
    template <typename Win>
    static std::string winText(const std::shared_ptr<Win>& win, std::string_view name) {
        // The window itself must exist, since its view is read at once; a view that is not a
        // widget ends up as a null root, which textOf() reports.
        return textOf(std::dynamic_pointer_cast<engine::Widget>(win->view).get(), name);
    }
    template <typename Win>
    static engine::WidgetPtr winWidget(const std::shared_ptr<Win>& win, std::string_view name) {
        auto w = win->seekWidgetByName(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const auto& n : CenterNotice::items()) {
            // Notices whose label is not a plain text are left out, so the list can be shorter
            // than the number of notices on screen.
            if (auto text = std::dynamic_pointer_cast<engine::Text>(n->label())) out.push_back(text->getString());
        }
        return out;
    }

    // Messages of system 183 go through here. Each is followed by settle(), so a test can check
    // the windows directly after the call.
    void send(int sub, const Body& body = {}) {
        capture->peer.send(183, static_cast<std::uint8_t>(sub), body.bytes());
        settle();
    }
    void activity18(int state) {
        Body b;
        // The last field lies 600 seconds ahead of the server's clock as it stands now, so a test
        // that moves the clock should do so with that margin in mind.
        b.i32(1).i32(18).i32(state).i32(static_cast<std::int32_t>(GameModel::instance().getServerTimeStamp()) + 600);
        capture->peer.send(26, 36, b.bytes());
        settle();
    }
    // (183, 149): the last run's first and the boss state.
    void winInfo(const std::string& player, const std::string& sect, int bossState) {
        send(149, Body().str(player).str(sect).i32(2001).i32(0).i32(1002).u8(static_cast<std::uint8_t>(bossState)));
    }
    // The stage travels as one signed byte, which limits it to -128 to 127.
    void stage(int n) { send(150, Body().i8(static_cast<std::int8_t>(n))); }
    struct Target {
        int x, y, camp, killed, id;
    };
    void targets(const std::vector<Target>& rows) {
        Body b;
        // The row count is a signed byte, so at most 127 targets fit in one message. In each row
        // camp and killed are single bytes, while the position and id take four.
        b.i8(static_cast<std::int8_t>(rows.size()));
        for (const auto& t : rows) b.i32(t.x).i32(t.y).i8(static_cast<std::int8_t>(t.camp)).i8(static_cast<std::int8_t>(t.killed)).i32(t.id);
        send(152, b);
    }
    void boss(int hp, const std::string& owner, int camp) {
        // The HP is sent as a signed byte too; a figure above 127 would not arrive as given.
        send(153, Body().i8(static_cast<std::int8_t>(hp)).str(owner).i8(static_cast<std::int8_t>(camp)));
    }
    void score(int value) { send(156, Body().i32(value)); }
    // (183, 158) rows {platform, id, score, name}.
    struct ScoreRow {
        // Tests fill rows by position, so the order here must stay platform, id, score, name. It
        // is also the order on the wire.
        int plat, id, num;
        std::string name;
    };
    void sceneRank(const std::vector<ScoreRow>& rows) {
        Body b;
        // One unsigned byte holds the count, which allows up to 255 rows.
        b.u8(static_cast<std::uint8_t>(rows.size()));
        for (const auto& r : rows) b.i32(r.plat).i32(r.id).i32(r.num).str(r.name);
        send(158, b);
    }
    // The caller chooses the sub number, so rankings that share this layout of name and count can
    // use one helper. Each count is a single byte: 255 passes, 256 would arrive as 0.
    void countRank(int sub, const std::vector<std::pair<std::string, int>>& rows) {
        Body b;
        b.u8(static_cast<std::uint8_t>(rows.size()));
        for (const auto& [name, num] : rows) b.str(name).u8(static_cast<std::uint8_t>(num));
        send(sub, b);
    }
    std::size_t sentCount(int sys, int sub) { return capture->sentOf(sys, sub).size(); }
};

}  // namespace crossbosstest
