// Transformation of a player figure and the god state.
#include <gtest/gtest.h>

#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/player/PlayerTest.h"
#include "tests/support/Settings.h"
#include "gamecore/entity/player/AvatarTransformation.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "tests/support/DungeonEntry.h"

namespace playertest {
namespace {

// Drives figures through setTransformId, setState and setModelID, lets the fixture's clock pass
// the load and return delays, then checks the reported body, the loaded file, the hero's skills
// and the visibility of the four worn parts. equipped() supplies a figure with its parts loaded,
// and worn() reads their visibility in a fixed order that the expected vectors rely on. Some
// effects are immediate and others wait for a delay or a load, so where a test places its run() is
// part of what it checks. Settings and the entered scene outlive a step, so a test that changes
// them also puts them back.
constexpr std::uint32_t kTransformed = 1u << ACTOR_STATE::esStateTransfom;

class Transform : public PlayerTest {
protected:
    // A figure with body 2001, weapon, wing, treasure and vessel loaded.
    std::shared_ptr<Avatar> equipped() {
        // The run outlasts the wing's load delay because worn() dereferences all four models
        // unchecked. The check is an EXPECT since gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        auto p = dressed(1);
        p->setWeaponModelId(1002);
        p->setWingModelId(1001);
        p->setFabaoModelID(1013);
        p->setLingqiId(7);
        run(Avatar::kWingLoadDelay + 0.2f);
        EXPECT_TRUE(p->getWeaponModel() && p->getWingModelAction() && p->getFabaoModel() && p->getLingqiModel());
        return p;
    }

    // Weapon, wing, treasure, vessel.
    static std::vector<bool> worn(const Avatar& p) {
        return {p.getWeaponModel()->isVisible(), p.getWingModelAction()->isVisible(), p.getFabaoModel()->isVisible(),
                p.getLingqiModel()->isVisible()};
    }
};

TEST_F(Transform, AnotherPlayerWithBody2001AndTransformation5ReportsItsOwnBody) {
    auto p = player(1);
    p->setModelID(2001);
    p->setTransformId(5);
    EXPECT_EQ(p->getTransformId(), 5);
    // getModelId answers the transformed body at once, before any load, while getModelID, which
    // differs only in case, keeps the figure's own 2001.
    EXPECT_EQ(p->getModelId(), 3005);
    run(Avatar::kBodyLoadDelay + 0.2f);
    EXPECT_EQ(fileOf(p->getModel()), body(3005));
    EXPECT_EQ(p->getModelID(), 2001);
    EXPECT_EQ(p->transformation().orignModelID(), 2001);
}

TEST_F(Transform, EndingTheTransformationReloadsTheOwnBodyOneSecondLater) {
    auto p = player(1);
    p->setModelID(2001);
    p->setTransformId(5);
    run(Avatar::kBodyLoadDelay + 0.2f);
    p->setTransformId(0);
    EXPECT_TRUE(p->transformation().isReturnPending());
    // The two runs straddle the one-second return: at 0.9 s the id is still 3005, at 1.1 s it is
    // 2001. The file needs a further body load after that.
    run(0.9f);
    EXPECT_EQ(p->getModelId(), 3005);
    run(0.2f);
    EXPECT_EQ(p->getModelId(), 2001);
    run(Avatar::kBodyLoadDelay + 0.1f);
    EXPECT_EQ(fileOf(p->getModel()), body(2001));
}

TEST_F(Transform, ADestroyedFigureNeverReturnsToItsBody) {
    auto p = player(1);
    p->setModelID(2001);
    p->setTransformId(5);
    p->setTransformId(0);
    run(0.5f);
    // Destroying at 0.5 s drops the pending return immediately. The local pointer keeps the figure
    // readable, and the clock then reaches 1.5 s, past the moment the return would have come.
    registry().destroy_entity(1);
    EXPECT_FALSE(p->transformation().isReturnPending());
    run(1.0f);
    EXPECT_EQ(p->getModelId(), 3005);
}

TEST_F(Transform, WithoutAnOwnBodyBelow3000TheBodyStays) {
    auto none = player(1);
    none->setTransformId(5);
    none->setTransformId(0);
    EXPECT_FALSE(none->transformation().isReturnPending());
    auto big = player(2);
    // 3005 is not below 3000, so it is not recorded as an own body and there is nothing to return
    // to.
    big->setModelID(3005);
    EXPECT_EQ(big->transformation().orignModelID(), std::nullopt);
    big->setTransformId(0);
    EXPECT_FALSE(big->transformation().isReturnPending());
    // Set while transformed: not the figure's own body either.
    auto during = player(3);
    during->setModelID(2001);
    during->transformation().setIsTransformState(true);
    during->setModelID(2002);
    EXPECT_EQ(during->transformation().orignModelID(), 2001);
}

TEST_F(Transform, TheHeroTakesTheTransformationsSkills) {
    MainPanel::open();
    auto h = hero();
    auto& skills = SkillModel::instance();
    h->setTransformId(5);  // its first entry is passive
    EXPECT_EQ(skills.getNormalSkillId(), std::nullopt);
    // Entry 651 is absent from the list and no normal skill is set, so a passive first entry fills
    // neither place.
    EXPECT_EQ(skills.getCurUseSkillList(), (std::vector<int>{652, 653}));
    EXPECT_TRUE(skills.getCurAttackEvent());
    EXPECT_EQ(MainPanel::shown().changeGodBtnCD, 5);

    ShenBianModel::instance().setShenBianInfo(std::vector<ShenBianModel::InfoEntry>{{1, 2, 0, {}}});
    h->setTransformId(1);
    // Here the first entry becomes the normal skill, 601, and is kept out of the list of usable
    // skills.
    EXPECT_EQ(skills.getNormalSkillId(), 601);
    EXPECT_EQ(skills.getCurUseSkillList(), (std::vector<int>{602, 604}));

    h->setModelID(2001);
    h->setTransformId(0);
    run(1.1f);
    EXPECT_EQ(skills.getCurUseSkillList(), std::nullopt);
    EXPECT_FALSE(skills.getCurAttackEvent());
    // Ending the transformation clears the list and the attack event but leaves the normal skill
    // as it was.
    EXPECT_EQ(skills.getNormalSkillId(), 601);
    // Another player's transformation leaves the hero's skills alone.
    player(2)->setTransformId(2);
    EXPECT_EQ(skills.getCurUseSkillList(), std::nullopt);
}

TEST_F(Transform, ATransformationPutsTheFigureOnFootAndHidesItsParts) {
    auto p = equipped();
    p->setState(1u << ACTOR_STATE::esStateRide);
    ASSERT_TRUE(p->isRiding());
    p->setTransformId(1);
    EXPECT_FALSE(p->isRiding());
    EXPECT_EQ(worn(*p), std::vector<bool>(4, false));
    p->setTransformId(0);
    // Hiding and showing are both checked without a run(), so setTransformId must apply them
    // itself.
    EXPECT_EQ(worn(*p), std::vector<bool>(4, true));
}

TEST_F(Transform, TheTransformedBitHidesThePartsFromTheNextCompletion) {
    auto p = equipped();
    p->setState(kTransformed);
    // Setting the bit alone changes nothing visible. The new body 2002 is requested so that its
    // load completes and applies the bit; clearing the bit is followed by an explicit
    // checkGodState().
    EXPECT_EQ(worn(*p), std::vector<bool>(4, true));
    p->setModelID(2002);
    run(Avatar::kBodyLoadDelay + 0.1f);
    EXPECT_EQ(worn(*p), std::vector<bool>(4, false));
    p->setState(0);
    p->checkGodState();
    EXPECT_EQ(worn(*p), std::vector<bool>(4, true));
}

// The god state shows the parts again only as far as the visibility rules
// let them show.
TEST_F(Transform, TheGodStateNeverShowsWhatTheVisibilityRulesHide) {
    auto p = equipped();
    // Without this rule the end of the transformation would show all four parts, as it does for a
    // figure with no rule set.
    p->wear().setModelVisible(false);
    p->setTransformId(1);
    p->setTransformId(0);
    EXPECT_EQ(worn(*p), std::vector<bool>(4, false));
    p->wear().setModelVisible(true);

    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_5, 1);
    p->setHideAll(false);
    p->checkGodState();
    // In worn()'s order only the weapon is left; under setHideAll(true) below, the wing stays as
    // well.
    EXPECT_EQ(worn(*p), (std::vector<bool>{true, false, false, false}));
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_5, 0);

    p->setHideAll(true);
    p->checkGodState();
    EXPECT_EQ(worn(*p), (std::vector<bool>{true, true, false, false}));
    p->setHideAll(false);

    // In the hidden-identity dungeon the masked look stays on when the
    // masked body arrives.
    testsupport::enterScene(SceneManager::kHiddenIdentityFuben);
    auto masked = equipped();
    registry().useMaskModel(masked);
    run(Avatar::kBodyLoadDelay + 0.1f);
    // The masked body must have arrived first, otherwise the visibility below would be read before
    // the load that could disturb it.
    ASSERT_EQ(fileOf(masked->getModel()), body(Avatar::kHiddenBodyModel));
    EXPECT_EQ(worn(*masked), (std::vector<bool>{true, false, false, true}));
    testsupport::leaveDungeon();
}

}  // namespace
}  // namespace playertest
