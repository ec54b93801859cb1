// The hero's creation finish: its skill-effect textures preloaded against
// the loading bar, the camera set on it; and what its destruction forgets.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "tests/hero/HeroTest.h"

namespace herotest {
namespace {

class HeroCreation : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        const auto shipped = oldRoot.empty() ? std::filesystem::path(".") : oldRoot;
        std::filesystem::copy(shipped / "res/ui/loading", dir.path() / "res/ui/loading",
                              std::filesystem::copy_options::recursive);
        LoadingWin::reset();
        UIManager::instance().reset();
        UIManager::instance().init();
        UIManager::instance().switchScene(scene.get());
    }
    void TearDown() override {
        LoadingWin::closeWin();
        UIManager::instance().reset();
        LoadingWin::reset();
        HeroTest::TearDown();
    }

    // The loading window as the role entry leaves it: the bar aiming at 100,
    // held until the server has taken the entry.
    std::shared_ptr<LoadingWin> openLoading() {
        auto w = UIManager::instance().showWindowAs<LoadingWin>(LoadingWin::kWindowName);
        EXPECT_NE(w, nullptr);
        LoadingWin::setEnterSuccState(false);
        return w;
    }
};

TEST_F(HeroCreation, TheLoadingBarWaitsForTheElevenEffectTexturesOnePercentEach) {
    auto w = openLoading();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->targetPercent(), 100.0f);
    auto h = hero();
    h->setSex(1);
    h->onCreateFinish();
    EXPECT_EQ(w->targetPercent(), 89.0f) << "100 less the female list's eleven effects";
    EXPECT_EQ(PlayerAvatar::preloadedEffectIds().size(), 11u) << "asked for at once";
    float last = w->targetPercent();
    for (int frame = 0; frame < 30 && w->targetPercent() < 100.0f; ++frame) {
        run(kFrame);
        EXPECT_GE(w->targetPercent(), last);
        last = w->targetPercent();
    }
    EXPECT_EQ(w->targetPercent(), 100.0f) << "after the eleventh texture";
    EXPECT_EQ(SceneCamera::instance().getTarget(), std::optional<std::int64_t>{kHeroHandle}) << "the camera follows the hero";

    // Made again after its destruction, the hero asks for every texture again.
    registry().destroy_entity(kHeroHandle);
    EXPECT_TRUE(PlayerAvatar::preloadedEffectIds().empty());
    LoadingWin::setPercent(100.0f);
    auto again = hero();
    again->onCreateFinish();
    EXPECT_EQ(w->targetPercent(), 89.0f);
    EXPECT_EQ(PlayerAvatar::preloadedEffectIds().size(), 11u);
}

TEST_F(HeroCreation, TheOpenHudRefreshesTheHerosHitPoints) {
    hero()->onCreateFinish();
    EXPECT_FALSE(MainPanel::isOpen()) << "no HUD, nothing to refresh";
    registry().destroy_entity(kHeroHandle);
    MainPanel::open();
    auto h = hero();
    // The hero's hit points refresh the open HUD themselves; the creation
    // finish refreshes them once more (the label, marked before, shows them again).
    h->setMaxHp(900);
    h->setHp(700);
    auto hp = std::dynamic_pointer_cast<engine::Text>(MainPanel::find()->seekWidgetByName("bloodCurNum"));
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->getString(), "700");
    hp->setString("-");
    h->onCreateFinish();
    EXPECT_EQ(hp->getString(), "700");
    MainPanel::close();
}

TEST_F(HeroCreation, WithoutALoadingWindowNothingWaitsForTheTextures) {
    auto h = hero();
    h->onCreateFinish();
    run(0.5f);
    EXPECT_EQ(PlayerAvatar::preloadedEffectIds().size(), 11u);
    EXPECT_EQ(LoadingWin::openWindow(), nullptr);
}

}  // namespace
}  // namespace herotest
