// The battle aura over a player figure: its bursts of plays counted by the
// one counter all auras share, the follow-up effect of aura 1012 loaded once
// and replayed after each later burst, its placement, and no flare while
// looks are hidden or after the master has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/companion/Zhanqi.h"
#include "gamecore/scene/SceneManager.h"
#include "tests/player/PlayerTest.h"
#include "tests/support/Settings.h"
#include "gamecore/entity/player/AvatarAuras.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "tests/support/DungeonEntry.h"

namespace {

// The shipped auras: 1 plays "show_0" in 24 frames at 30 fps; 1012 has a
// follow-up effect.
constexpr float kPlay = 24.0f / 30.0f;
constexpr int kPlainAura = 1;
constexpr int kFollowUpAura = 1012;

class Aura : public playertest::PlayerTest {
protected:
    // The shared play counter starts at 0 with the entity manager the
    // fixture starts, and goes with it when the fixture stops it.
    void TearDown() override {
        auras.clear();
        PlayerTest::TearDown();
    }

    // An aura made on the master's model root the way the figure makes it.
    std::shared_ptr<Zhanqi> aura(const std::shared_ptr<Avatar>& master, int id = kPlainAura) {
        auto model = CsbFileAction::create(master->getModelRoot().get(), Zhanqi::modelPath(std::to_string(id)));
        EXPECT_TRUE(model->isLoaded());
        auras.push_back(std::make_shared<Zhanqi>(model, master, id));
        return auras.back();
    }

    // Frames until the condition holds; false after that many seconds.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i * kFrame < seconds; ++i) {
            if (done()) return true;
            step(1, kFrame);
        }
        return done();
    }

    // Flares the aura at once and counts the plays until it hides again.
    int burst(Zhanqi& z) {
        z.think(0.0f);
        if (!z.getModel()->isVisible()) return 0;
        float elapsed = 0.0f;
        while (z.getModel()->isVisible() && elapsed < 10.0f) {
            step(1, kFrame);
            elapsed += kFrame;
        }
        return static_cast<int>(std::lround(elapsed / kPlay));
    }

    // The drawing of the figure's sprite ("Node/Sprite_1").
    static engine::BlendMode blendOf(const CsbFile& file) {
        const engine::Node* node = file.getNode().get();
        while (node && !dynamic_cast<const engine::Sprite*>(node)) {
            node = node->getChildren().empty() ? nullptr : node->getChildren().front().get();
        }
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        EXPECT_NE(sprite, nullptr) << file.getFilePath();
        return sprite ? sprite->getBlendMode() : engine::BlendMode::Multiply;
    }

    static std::size_t layoutNodes(const Actor& a) {
        std::size_t n = 0;
        for (const auto& node : a.getModelRoot()->getChildren()) n += node->getTag() == CsbFile::CSB_TAG ? 1 : 0;
        return n;
    }

    std::vector<std::shared_ptr<Zhanqi>> auras;
};

TEST_F(Aura, ThePlacementOfPlainAurasAndTheOwnLookOfAura1012) {
    auto p = dressed(1);
    const auto plain = aura(p, kPlainAura);
    const auto own = aura(p, kFollowUpAura);
    EXPECT_FALSE(plain->getModel()->isVisible());
    EXPECT_FALSE(own->getModel()->isVisible());
    EXPECT_FLOAT_EQ(plain->getModel()->getPosition()->y, 80.0f);
    EXPECT_FLOAT_EQ(plain->getModel()->getPosition()->x, 0.0f);
    EXPECT_EQ(blendOf(*plain->getModel()), engine::BlendMode::AdditiveByDestinationAlpha);
    EXPECT_FLOAT_EQ(own->getModel()->getPosition()->y, 0.0f) << "1012 keeps its file's place";
    EXPECT_EQ(blendOf(*own->getModel()), engine::BlendMode::Normal);
}

// The counter is one for all auras: each aura made counts once, so the first
// burst is as much shorter as auras were made before it; the later bursts of
// a lone flaring aura have three plays. (Each case ends before the auras' own
// 5 s timers would flare them.)
TEST_F(Aura, TheSharedCounterShortensTheBurstOfEveryAuraMadeAfterAnother) {
    struct Case {
        int aurasMade;
        int firstBurst;
    };
    for (const Case c : {Case{1, 3}, Case{2, 2}, Case{3, 1}}) {
        SCOPED_TRACE(c.aurasMade);
        // Each case starts a fresh scene: the entity manager's fini destroys
        // the figures and starts the shared counter again.
        registry().fini(false);
        registry().init();
        ASSERT_EQ(Zhanqi::getCurCount(), 0);
        std::vector<std::shared_ptr<Avatar>> figures;
        for (int i = 0; i < c.aurasMade; ++i) figures.push_back(dressed(10 + i));
        for (const auto& f : figures) aura(f);
        EXPECT_EQ(Zhanqi::getCurCount(), c.aurasMade);
        auto& first = *auras.front();
        EXPECT_EQ(burst(first), c.firstBurst);
        EXPECT_EQ(Zhanqi::getCurCount(), 1) << "the counter restarts at 1";
        EXPECT_FALSE(first.getModel()->isVisible());
        EXPECT_EQ(burst(first), 3);
        auras.clear();
        for (int i = 0; i < c.aurasMade; ++i) registry().destroy_entity(10 + i);
    }
}

// Two auras flaring together count each other's plays: with the count at 2
// from the two auras made, the first end of a play brings it to 3 and the
// second end (of the other aura, in the same frame) ends that aura's burst
// after its single play, while the other plays on to the next count of three.
TEST_F(Aura, TwoAurasFlaringTogetherShareOneCount) {
    auto a = dressed(1);
    auto b = dressed(2);
    auto& first = *aura(a);
    auto& second = *aura(b);
    first.think(0.0f);
    second.think(0.0f);
    run(kPlay + 0.1f);
    EXPECT_NE(first.getModel()->isVisible(), second.getModel()->isVisible()) << "exactly one burst has ended";
    run(kPlay * 2);
    EXPECT_TRUE(first.getModel()->isVisible() || second.getModel()->isVisible());
    run(kPlay);
    EXPECT_FALSE(first.getModel()->isVisible());
    EXPECT_FALSE(second.getModel()->isVisible());
    EXPECT_EQ(Zhanqi::getCurCount(), 1);
}

TEST_F(Aura, Aura1012LoadsItsFollowUpOnceAtTheEndOfItsFirstBurstAndReplaysIt) {
    auto p = dressed(1);
    p->setZhanqiModelID(kFollowUpAura);
    ASSERT_TRUE(runUntil([&] { return p->auras().zhanqi() != nullptr; }, 1.0f));
    const auto z = p->auras().zhanqi();
    EXPECT_EQ(z->getModel()->getFilePath(), Zhanqi::modelPath("1012"));
    const std::size_t nodes = layoutNodes(*p);

    // The think timer flares it after 5 s; the burst runs three plays.
    ASSERT_TRUE(runUntil([&] { return z->getModel()->isVisible(); }, Zhanqi::THINK_TICK + 0.1f));
    EXPECT_EQ(z->getModel()->getPlayingAction().value_or(""), Zhanqi::kAnimation);
    run(kPlay * 2);
    EXPECT_TRUE(z->getModel()->isVisible());
    EXPECT_EQ(z->getNextModel(), nullptr) << "not before the end of the burst";
    ASSERT_TRUE(runUntil([&] { return !z->getModel()->isVisible(); }, kPlay));

    ASSERT_TRUE(runUntil([&] { return z->getNextModel() != nullptr; }, 1.0f));
    const auto next = z->getNextModel();
    EXPECT_EQ(next->getFilePath(), Zhanqi::modelPath("1012_1"));
    EXPECT_EQ(next->getNode()->getParent(), p->getModelRoot().get());
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->getPlayingAction().value_or(""), Zhanqi::kAnimation);
    EXPECT_FLOAT_EQ(next->getPosition()->y, 80.0f);
    EXPECT_EQ(blendOf(*next), engine::BlendMode::AdditiveByDestinationAlpha);
    EXPECT_EQ(layoutNodes(*p), nodes + 1);
    ASSERT_TRUE(runUntil([&] { return !next->isVisible(); }, 1.5f)) << "it hides itself after its play";

    // Every later burst replays the same follow-up; nothing more is loaded.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(runUntil([&] { return z->getModel()->isVisible(); }, Zhanqi::THINK_TICK));
        ASSERT_TRUE(runUntil([&] { return !z->getModel()->isVisible(); }, kPlay * 3 + 0.2f));
        EXPECT_EQ(z->getNextModel(), next);
        EXPECT_TRUE(next->isVisible());
        EXPECT_EQ(next->getPlayingAction().value_or(""), Zhanqi::kAnimation);
        EXPECT_EQ(layoutNodes(*p), nodes + 1);
    }

    // The figure's destroy takes the aura and its follow-up along.
    registry().destroy_entity(1);
    EXPECT_TRUE(z->isDestroyed());
    EXPECT_EQ(z->getNextModel(), nullptr);
    EXPECT_FALSE(next->isValid());
}

TEST_F(Aura, NoFlareWhileLooksAreHiddenOrTheMasterIsGone) {
    struct Case {
        const char* what;
        // Entered before the figure appears.
        int fuben;
        // Done once the aura is made.
        std::function<void(Avatar&)> hide;
    };
    const Case cases[] = {
        {"the hide-exterior setting", 0,
         [](Avatar&) { testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_5, 1); }},
        {"a hidden-identity scene", SceneManager::kHiddenIdentityFuben, nullptr},
        {"the master's model hidden", 0, [](Avatar& a) { a.wear().setModelVisible(false); }},
        {"the master destroyed", 0, [this](Avatar& a) { registry().destroy_entity(a.getHandle()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fuben != 0) testsupport::enterScene(c.fuben);
        auto p = dressed(1);
        const auto z = aura(p);
        if (c.hide) c.hide(*p);
        z->think(Zhanqi::THINK_TICK);
        run(Zhanqi::THINK_TICK + 0.1f);
        EXPECT_FALSE(z->getModel()->isVisible());
        EXPECT_FALSE(z->getModel()->getPlayingAction().has_value());
        auras.clear();
        registry().destroy_entity(1);
        resetTables();
        testsupport::leaveDungeon();
    }
}

}  // namespace
