// Properties: the property table of non-player entities reaching its
// setters (past the kinds' own redefinitions), the model and curse-seal ids,
// hit points with the revival and the other-player panel, and the HP bar
// update and aim info.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "outside/HPBar.h"
#include "tests/actor/ActorTest.h"

namespace actortest {
namespace {

using Property = ActorTest;

// An actor kind that counts its model creations and redefines two setters.
class Counting : public Actor {
public:
    using Actor::Actor;
    // Only the id is recorded and the base method is not called, so a test can check which builds
    // were asked for without a model being loaded.
    void createModel(int modelId, bool immediately) override {
        models.push_back(modelId);
        (void)immediately;
    }
    void createZhouYinModel(std::int32_t id) override { seals.push_back(id); }
    // The count goes up before the call is passed on, so it tells whether a caller came through
    // the virtual method or went straight to the base one.
    void setModelID(int modelId) override {
        ++ownSetModel;
        Actor::setModelID(modelId);
    }
    void setHp(std::int64_t hp) override {
        ++ownSetHp;
        Actor::setHp(hp);
    }
    std::vector<int> models;
    std::vector<int> seals;
    int ownSetModel = 0;
    int ownSetHp = 0;
};

TEST_F(Property, EveryRowOfTheTableReachesItsSetter) {
    using Getter = std::function<std::optional<std::int64_t>(const Actor&)>;
    // Turns an optional of any number type into an optional 64-bit integer, so that all getters
    // can share one signature. An empty value stays empty and is not turned into 0.
    auto opt = [](auto v) -> std::optional<std::int64_t> {
        if (!v) return std::nullopt;
        return static_cast<std::int64_t>(*v);
    };
    // A row with a null getter is still checked for its name, type and setter, but its value is
    // not read back.
    struct Row {
        const char* name;
        Getter get;
    };
    // The order matters: entry i is compared with property number i + 1.
    const Row expected[] = {
        {"id", [](const Actor& a) { return std::optional<std::int64_t>(a.getID()); }},
        {"x", [](const Actor& a) { return std::optional<std::int64_t>(static_cast<std::int64_t>(a.getMapX())); }},
        {"y", [](const Actor& a) { return std::optional<std::int64_t>(static_cast<std::int64_t>(a.getMapY())); }},
        {"modelId", [](const Actor& a) { return std::optional<std::int64_t>(a.getModelID()); }},
        {"iconId", [&](const Actor& a) { return opt(a.getIconId()); }},
        {"dir", [&](const Actor& a) { return opt(a.getDir()); }},
        {"level", [&](const Actor& a) { return opt(a.getLevel()); }},
        {"hp", [&](const Actor& a) { return opt(a.getHp()); }},
        {"moveSpeed", [&](const Actor& a) { return opt(a.getMoveSpeed()); }},
        {"maxHp", [&](const Actor& a) { return opt(a.getMaxHp()); }},
        {"attack", [&](const Actor& a) { return opt(a.stats().getAttack()); }},
        {"defence", [&](const Actor& a) { return opt(a.stats().getDefence()); }},
        {"criticalStrikesRate", [&](const Actor& a) { return opt(a.stats().getCriticalStrikesRate()); }},
        {"dodgeRate", [&](const Actor& a) { return opt(a.stats().getDodgeRate()); }},
        {"sunderArmorRate", [&](const Actor& a) { return opt(a.stats().getSunderArmorRate()); }},
        {"attackAppend", [&](const Actor& a) { return opt(a.stats().getAttackAppend()); }},
        {"hpRenew", [&](const Actor& a) { return opt(a.stats().getHpRenew()); }},
        {"attackSpeed", [&](const Actor& a) { return opt(a.stats().getAttackSpeed()); }},
        {"hit", [&](const Actor& a) { return opt(a.stats().getHit()); }},
        {"tenacity", [&](const Actor& a) { return opt(a.stats().getTenacity()); }},
        {"attackReduction", [&](const Actor& a) { return opt(a.stats().getAttackReduction()); }},
        {"status", [](const Actor& a) { return std::optional<std::int64_t>(a.getState()); }},
        {"fubenCamp", [&](const Actor& a) { return opt(a.getFubenCamp()); }},
        {"baoJiFixedDamageAdd", nullptr},
        {"fixedDamageDec", nullptr},
        {"zhouYinModel", [&](const Actor& a) { return opt(a.getZhouYinModelId()); }},
    };
    const auto& table = Actor::GAMEOBJECT_PROPERTYS();
    ASSERT_EQ(table.size(), 26u);
    // The actor is built directly as Counting, because the redefined setters and build methods are
    // what the counts below rely on.
    auto a = std::make_shared<Counting>(1, EntityConfig::TYPE_MONSTER);
    for (int index = 0; index < 26; ++index) {
        SCOPED_TRACE(index);
        // Property numbers start at 1 while the list above starts at 0. Numbers 0 and 27 lie just
        // outside the 26 rows and give null.
        const auto* row = Actor::propertyRow(index + 1);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, expected[index].name);
        EXPECT_STREQ(row->type, "int");
        ASSERT_NE(row->setter, nullptr);
        // Values that each setter keeps as given (the speed 640 is 100 px/s; dir 3).
        const std::int32_t value = index == 8 ? 640 : index == 5 ? 3 : 1000 + index;
        // The value is 1000 + index for all but the speed and the direction, so each row gets a
        // different number and a setter that writes to the wrong field is noticed.
        a->onPropertyChange(index + 1, value, row->setter);
        if (!expected[index].get) continue;
        // The speed is read back in pixels: 64000 / 640 = 100. Other getters return the number as
        // it was given.
        const std::int64_t shown = index == 8 ? 100 : value;
        EXPECT_EQ(expected[index].get(*a), shown);
    }
    EXPECT_EQ(Actor::propertyRow(0), nullptr);
    EXPECT_EQ(Actor::propertyRow(27), nullptr);
    // The rows bypass the kind's redefinitions but still build its model.
    EXPECT_EQ(a->ownSetModel, 0);
    EXPECT_EQ(a->ownSetHp, 0);
    // The model id is row index 3, hence 1003, and the curse seal is index 25, hence 1025. The
    // base setters run, yet the build calls inside them are virtual and still land in this class.
    EXPECT_EQ(a->models, (std::vector<int>{1003}));
    EXPECT_EQ(a->seals, (std::vector<int>{1025}));
}

TEST_F(Property, ARowWithoutASetterChangesNothing) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    // Number 8 is the hp row. Without a setter the value 5 is dropped and the actor keeps the 100
    // hit points it started with.
    a->onPropertyChange(8, 5, nullptr);
    EXPECT_EQ(a->getHp(), 100);
}

TEST_F(Property, TheDamageFiguresOfRows23And24AreDroppedOnMonsters) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    // The test's name counts from 0, while property numbers count from 1, so table indexes 23 and
    // 24 are asked for as 24 and 25. The figure 777 must reach neither the hit points nor the
    // attack value.
    for (int row : {24, 25}) a->onPropertyChange(row, 777, Actor::propertyRow(row)->setter);
    EXPECT_EQ(a->getHp(), 100);
    EXPECT_FALSE(a->stats().getAttack().has_value());
}

TEST_F(Property, ModelIdZeroStoresZeroAndTheSameIdLoadsOnce) {
    auto a = std::make_shared<Counting>(1, EntityConfig::TYPE_MONSTER);
    // Id 0 is stored but builds nothing.
    a->setModelID(0);
    EXPECT_EQ(a->getModelID(), 0);
    a->setModelID(1001);
    a->setModelID(1001);
    a->setModelID(1002);
    a->setModelID(0);
    // Five calls with 0, 1001, 1001, 1002 and 0 give two builds: the repeated id is skipped and so
    // are the zeros.
    EXPECT_EQ(a->models, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(a->getModelID(), 0);
    // The 0 in between has replaced the stored id, so 1002 counts as a change again and is built a
    // second time.
    a->setModelID(1002);
    EXPECT_EQ(a->models, (std::vector<int>{1001, 1002, 1002}));
}

TEST_F(Property, ACurseSealIdIsStoredEvenWhereNoSealIsBuilt) {
    auto monster = actor(1, EntityConfig::TYPE_MONSTER);
    monster->setZhouYinModelId(12);
    EXPECT_EQ(monster->getZhouYinModelId(), 12);
    // The child kind records its seal builds here. Setting 12 twice builds one seal, and the 0
    // after it builds none.
    auto child = std::make_shared<Counting>(2, EntityConfig::TYPE_CHILD);
    child->setZhouYinModelId(12);
    child->setZhouYinModelId(12);
    child->setZhouYinModelId(0);
    EXPECT_EQ(child->seals, (std::vector<int>{12}));
}

TEST_F(Property, HitPointsAreNeverNegativeAndReachThePanelOfPlayersAndCompanions) {
    struct Case {
        int type;
        bool panel;
    };
    std::int64_t handle = 1;
    for (const Case c : {Case{EntityConfig::TYPE_MONSTER, false}, Case{EntityConfig::TYPE_MIRROR, false},
                         Case{EntityConfig::TYPE_AVATAR, true}, Case{EntityConfig::TYPE_PET, true},
                         Case{EntityConfig::TYPE_CHILD, true}, Case{EntityConfig::TYPE_NPC, true}}) {
        SCOPED_TRACE(c.type);
        // Clearing the panel model drops the update left by the previous case; otherwise a kind
        // that sends none would seem to have sent one.
        otherPlayermodel::instance().fini();
        auto a = actor(handle, c.type, 0, 0, std::nullopt);
        // The negative value is raised to 0 before it is stored, and the panel is given the raised
        // value too, not -20.
        a->setHp(-20);
        EXPECT_EQ(a->getHp(), 0);
        const auto& update = otherPlayermodel::instance().lastHpUpdate();
        EXPECT_EQ(update.has_value(), c.panel);
        if (update) {
            EXPECT_EQ(*update, std::make_pair(handle, std::int64_t{0}));
        }
        // Each case has its own handle, so the pair checked above proves that the update came from
        // this very actor.
        ++handle;
    }
}

TEST_F(Property, ARevivedPlayersBarIsResetToItsHitPoints) {
    auto player = figure(1, EntityConfig::TYPE_AVATAR);
    // The bar is not there at once; a short run lets it appear before it is used.
    run(0.05f);
    ASSERT_NE(player->getHpBar(), nullptr);
    player->setHp(0);
    player->updateHPBar();
    EXPECT_FLOAT_EQ(player->getHpBar()->getPercent(), 0.0f);
    // Going from 0 to 80 is a revival, and setHp alone then resets the bar. No updateHPBar call is
    // made here, unlike after the drop to 0.
    player->setHp(80);
    EXPECT_FLOAT_EQ(player->getHpBar()->getPercent(), 80.0f);
}

TEST_F(Property, TheHpBarUpdateAnimatesGivenValuesElseTakesTheActorsOwn) {
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    monster->updateHPBar(5, 10);  // no bar yet: nothing
    // Unlike the player above, the monster is told to show its bar before one is expected.
    monster->setHpBarVisible(true);
    run(0.05f);
    ASSERT_NE(monster->getHpBar(), nullptr);
    // Values passed in go to the bar as they are. The actor's own hit points are not consulted,
    // which is why the bar shows 25.
    monster->updateHPBar(25, 100);
    EXPECT_EQ(monster->getHpBar()->getHp(), 25);
    monster->setHp(60);
    // Without arguments the actor's own figures are used: 60 of 100 is 60 percent.
    monster->updateHPBar();
    EXPECT_FLOAT_EQ(monster->getHpBar()->getPercent(), 60.0f);
    // A maximum of 0 must give an empty bar and not a division by zero.
    monster->setMaxHp(0);
    monster->updateHPBar();
    EXPECT_FLOAT_EQ(monster->getHpBar()->getPercent(), 0.0f);
}

TEST_F(Property, PositionInfoIsTheScenePointAndTheModelHeight) {
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 120, 340);
    const TargetInfo info = monster->getPosInfo();
    EXPECT_FLOAT_EQ(info.x, 120.0f);
    EXPECT_FLOAT_EQ(info.y, 340.0f);
    EXPECT_FLOAT_EQ(info.height, monster->getEntityModelSize().height);
    // The aim info also carries the handle, so whoever receives it can tell which entity the point
    // belongs to.
    EXPECT_EQ(info.targetEntityHandle, 1);
}

}  // namespace
}  // namespace actortest
