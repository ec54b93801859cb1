// The action data tables: the shipped values of actionConfig, effectColor,
// preloadConfig and the given event scripts; bad rows logged and left out,
// missing records and files answered with the built-in values; and the
// readers that take their numbers from the tables (the hit fly, the hurt
// colour, looping casts).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "native/system/SystemHelpers.h"
#include "tests/actor/ActorTest.h"

namespace actortest {
namespace {

using Tables = ActorTest;

TEST_F(Tables, TheShippedActionTableHoldsTheTunedValues) {
    // Ids 11 to 18 repeat the times of 1 to 8 (1 and 11 are both 300), while the last row holds
    // single ids with longer times.
    const std::pair<int, int> times[] = {
        {1, 300},  {2, 320},  {3, 290},  {4, 500},  {5, 600},   {6, 950},   {7, 1300},  {8, 300},
        {11, 300}, {12, 320}, {13, 290}, {14, 500}, {15, 600},  {16, 950},  {17, 1300}, {18, 300},
        {22, 2500}, {189, 2200}, {193, 2200}, {196, 2600}, {199, 2200},
    };
    for (const auto& [id, ms] : times) EXPECT_EQ(ActionConfig::getSkillTime(id), std::optional<int>(ms)) << id;
    // These ids fall in the gaps around the listed rows. An id without a row answers nullopt, so a
    // caller can tell "no time set" from a time of 0.
    for (int id : {0, 9, 10, 19, 21, 190, 1001}) EXPECT_EQ(ActionConfig::getSkillTime(id), std::nullopt) << id;
    for (int id : {189, 193, 196, 199}) EXPECT_TRUE(ActionConfig::getNeedRepeat(id)) << id;
    // Id 22 has a time of 2500 and still does not repeat, so a long time does not imply looping;
    // the two settings are separate rows.
    for (int id : {1, 22, 190}) EXPECT_FALSE(ActionConfig::getNeedRepeat(id)) << id;

    // A Motion lists the speed first, then the lower and the upper bound of the distance.
    EXPECT_EQ(ActionConfig::getHitFlyConfig(), (ActionConfig::Motion{800.0, 200, 300}));
    EXPECT_EQ(ActionConfig::getHitBackConfig(), (ActionConfig::Motion{1000.0, 50, 150}));
    EXPECT_EQ(ActionConfig::getHurtColor(), (std::array<float, 4>{0.5f, 0.5f, 0.5f, 0.7f}));
}

TEST_F(Tables, WeaponHuesAndPreloadListsComeFromTheirTables) {
    const std::pair<int, std::optional<int>> hues[] = {
        {1006, std::nullopt}, {1007, 90}, {1008, 150}, {1009, 20}, {1010, std::nullopt},
    };
    for (const auto& [weapon, hue] : hues) EXPECT_EQ(ActionConfig::getEffectColor(weapon), hue) << weapon;
    // The same weapon answered 90 above. With 2 as the second argument it has no hue, so the
    // lookup depends on both arguments.
    EXPECT_EQ(ActionConfig::getEffectColor(1007, 2), std::nullopt);

    // Vector equality also compares order, so moving an id within a shipped list fails here even
    // when the set stays the same.
    const std::vector<int> ids = {10001, 10002, 10003, 10004, 10006, 10007, 801, 802, 10009, 10015, 108};
    EXPECT_EQ(ActionConfig::getPreloadConfig(0), ids);
    EXPECT_EQ(ActionConfig::getPreloadConfig(1), ids);
    // Capture starts after the lookups that succeed, so the single line counted below can only
    // come from the two requests for list 2.
    native::ScopedLogCapture log;
    EXPECT_TRUE(ActionConfig::getPreloadConfig(2).empty());
    EXPECT_TRUE(ActionConfig::getPreloadConfig(2).empty());
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << "logged once: " << log.text();
}

TEST_F(Tables, BadRowsAreLoggedAndLeftOutAndMissingRecordsTakeTheBuiltInOnes) {
    // Opened before the tables are replaced, so complaints are caught whether they are written on
    // loading or on the first lookup.
    native::ScopedLogCapture log;
    // Each bad entry breaks a different rule: bounds in descending order, a key that is not a
    // number, a negative time, a string for a time, and 1 where a boolean is needed. Row 9 is a
    // valid false, and hitFly is left out on purpose.
    useTestTables(ActionConfig::kFile, R"({
        "hitBack": {"speed": 700, "distance": [300, 200]},
        "hurtColor": [0.25, 0.5, 0.75, 1],
        "skillTimes": {"1": 100, "x": 5, "2": -3, "3": "fast", "4": 250},
        "needRepeat": {"7": true, "8": 1, "9": false}
    })");
    EXPECT_EQ(ActionConfig::getSkillTime(1), std::optional<int>(100));
    EXPECT_EQ(ActionConfig::getSkillTime(4), std::optional<int>(250));
    // Ids 2 and 3 have rejected rows and 5 has no row at all; the answer is the same, and only the
    // log tells them apart.
    for (int id : {2, 3, 5}) EXPECT_EQ(ActionConfig::getSkillTime(id), std::nullopt) << id;
    EXPECT_TRUE(ActionConfig::getNeedRepeat(7));
    EXPECT_FALSE(ActionConfig::getNeedRepeat(8));
    EXPECT_FALSE(ActionConfig::getNeedRepeat(9));
    EXPECT_EQ(ActionConfig::getHitFlyConfig(), (ActionConfig::Motion{800.0, 200, 300})) << "absent";
    // One bad field discards the whole record: the speed of 700 is well formed, yet the built-in
    // 1000 comes back with the built-in distances.
    EXPECT_EQ(ActionConfig::getHitBackConfig(), (ActionConfig::Motion{1000.0, 50, 150})) << "malformed";
    EXPECT_EQ(ActionConfig::getHurtColor(), (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1.0f}));
    for (const char* row : {"skillTimes row x", "skillTimes row 2", "skillTimes row 3", "needRepeat row 8",
                            "no hitFly record", "record hitBack is malformed"}) {
        EXPECT_TRUE(log.contains(row)) << row << " in " << log.text();
    }

    // Read once: asking again logs nothing more.
    log.clear();
    // Both lookups hit entries already complained about, the absent hitFly and the bad row 3.
    // Their results are ignored because only the log matters here.
    ActionConfig::getHitFlyConfig();
    ActionConfig::getSkillTime(3);
    EXPECT_TRUE(log.text().empty()) << log.text();

    // Without the file: logged, and the built-in records.
    std::filesystem::remove(dir.path() / ActionConfig::kFile);
    // Values are kept once read, so deleting the file is not enough; the reload makes the next
    // lookups notice that it is gone.
    ActionConfig::reload();
    EXPECT_EQ(ActionConfig::getHurtColor(), (std::array<float, 4>{0.5f, 0.5f, 0.5f, 0.7f}));
    // Built-in values exist for the records but not for the per-skill rows, so skill 1 goes from
    // 100 to no time at all.
    EXPECT_EQ(ActionConfig::getSkillTime(1), std::nullopt);
    EXPECT_TRUE(log.contains("actionConfig.json")) << log.text();
}

TEST_F(Tables, AHitFlyTakesItsSpeedAndDistanceFromTheTable) {
    // Equal bounds leave 250 as the only possible distance, which makes the flight predictable:
    // 250 / 1000 = 0.25 s.
    useTestTables(ActionConfig::kFile, R"({"hitFly": {"speed": 1000, "distance": [250, 250]}})");
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    // The blow comes from x = 100 and the monster stands at 300, so it is thrown to the right and
    // lands at 300 + 250 = 550.
    ActionCommond::hitFly({100, 500}, monster);
    run(kFrame);
    auto fly = std::dynamic_pointer_cast<ActionHitFly>(monster->getActionManager().getCurrAction());
    ASSERT_NE(fly, nullptr);
    EXPECT_FLOAT_EQ(fly->getDistance(), 250.0f);
    EXPECT_FLOAT_EQ(fly->getDuration().value_or(0.0f), 0.25f);
    // Together with the first frame this outlasts the 0.25 s flight, leaving time for the death
    // action to take over.
    run(0.3f);
    EXPECT_NEAR(monster->getPos()->x, 550.0f, 0.01f);
    EXPECT_TRUE(runs<ActionDead>(*monster));
}

TEST_F(Tables, TheHurtColourAndLoopingCastsComeFromTheTable) {
    useTestTables(ActionConfig::kFile, R"({"hurtColor": [0.1, 0.2, 0.3, 0.4], "needRepeat": {"2": true}})");
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    a->getModel()->highLightAdd();
    const auto& state = a->getModel()->getSprite()->getGLProgramState();
    ASSERT_NE(state, nullptr);
    const auto* colour = state->getUniform("u_baseColor");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->value, (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));

    ActionSkill::Args args;
    // Nothing but the skill is set in the arguments, so the looping checked below has to come from
    // the needRepeat row for 2.
    args.skill = skill(2, 0.0, 1.0);
    ActionCommond::skill(a, args);
    run(2 * kFrame);
    EXPECT_TRUE(a->getModel()->getLoop()) << "skill 2 loops by this table";
}

TEST_F(Tables, TheGivenEventScriptsShipAsGiven) {
    native::ScopedLogCapture log;
    const auto& scripts = SkillConfig::getActionEvent();
    EXPECT_FALSE(log.contains("SkillConfig")) << "the shipped scripts read cleanly: " << log.text();

    const auto& six = scripts.at(6);
    // These frames are present with empty lists. A missing frame would make at() throw, so the
    // check tells an empty frame from an absent one.
    for (int frame : {1, 2, 4}) EXPECT_TRUE(six.frames.at(frame).empty()) << frame;
    ASSERT_EQ(six.frames.at(3).size(), 1u);
    EXPECT_EQ(six.frames.at(3)[0].type, "shake");
    ASSERT_EQ(six.startEvent.size(), 1u);
    EXPECT_EQ(six.startEvent[0].id, std::optional<int>(10015));
    EXPECT_EQ(six.startEvent[0].posTypeName, std::optional<std::string>("self"));

    // The nested list after the effect carries no type: readers skip it.
    const auto& seven = scripts.at(7);
    ASSERT_EQ(seven.startEvent.size(), 1u);
    EXPECT_EQ(seven.startEvent[0].id, std::optional<int>(10033));
    EXPECT_EQ(seven.startEvent[0].effectType, std::optional<std::string>("roleEffect"));

    EXPECT_TRUE(scripts.at(5).startEvent.empty());
    EXPECT_EQ(scripts.at(8).frames.size(), 1u);
    ASSERT_EQ(scripts.at(101).startEvent.size(), 1u);
    EXPECT_EQ(scripts.at(101).startEvent[0].timeSpeed, std::optional<double>(1.3));
    EXPECT_EQ(scripts.at(101).frames.size(), 7u);
    EXPECT_EQ(scripts.count(9), 0u) << "a skill without a script";

    // Passive events are a plain list under the skill id, without the split into frames and start
    // events that action scripts have.
    const auto& passive = SkillConfig::getPassiveEvent().at(729);
    ASSERT_EQ(passive.size(), 1u);
    EXPECT_EQ(passive[0].id, std::optional<int>(50021));
    EXPECT_EQ(passive[0].effectType, std::optional<std::string>("roleEffect"));
}

// A female hero's skills 1 to 8 play the scripts of 11 to 18: each mirrors
// the male skill's, record for record, and its knock-back, float and heavy
// hit act on the hit records of the skill the server names (the male id).
TEST_F(Tables, TheFemaleScriptsMirrorTheMaleOnesAndActOnTheServersHits) {
    // The fields of a record that show.
    const auto shown = [](const SkillEvent& e) {
        std::ostringstream out;
        const auto put = [&out](const char* name, const auto& value) {
            // An unset field is left out entirely, so a field set to 0 still differs from one that
            // is not set.
            if (value) out << ' ' << name << '=' << *value;
        };
        out << e.type;
        put("other", e.otherSkillId);
        put("id", e.id);
        put("time", e.time);
        put("endTime", e.endTime);
        put("range", e.range);
        put("scale", e.scale);
        put("rangea", e.rangea);
        put("rangeb", e.rangeb);
        put("dir", e.dir);
        put("pos", e.posTypeName);
        put("rotateType", e.rotateType);
        put("effectType", e.effectType);
        put("rotate", e.rotate);
        put("distance", e.distance);
        if (e.frameList) out << " frames=" << e.frameList->folder << '/' << e.frameList->first << '/' << e.frameList->count;
        return out.str();
    };
    const auto list = [&](const SkillEventList& events, std::optional<int> hitsOf) {
        std::vector<std::string> out;
        // Each event is taken by value because the next line may change it, and the loaded scripts
        // must stay as they are.
        for (SkillEvent e : events) {
            // Gives the male record the one difference expected of the female one. For male skill
            // 3, a hitBack is rendered with other=3, which script 13 must already carry; the
            // female lists are passed nullopt and compared untouched.
            if (hitsOf && (e.type == "hitBack" || e.type == "hitFloat" || e.type == "heavyHit")) e.otherSkillId = hitsOf;
            out.push_back(shown(e));
        }
        return out;
    };
    const auto& scripts = SkillConfig::getActionEvent();
    for (int male = 1; male <= 8; ++male) {
        SCOPED_TRACE(male);
        ASSERT_TRUE(scripts.count(male));
        ASSERT_TRUE(scripts.count(male + 10)) << "the female script";
        const auto& m = scripts.at(male);
        const auto& f = scripts.at(male + 10);
        // Equal sizes, plus finding every male frame in the female script below, prove that both
        // have exactly the same frames.
        ASSERT_EQ(f.frames.size(), m.frames.size());
        for (const auto& [frame, events] : m.frames) {
            ASSERT_TRUE(f.frames.count(frame)) << "frame " << frame;
            EXPECT_EQ(list(f.frames.at(frame), std::nullopt), list(events, male)) << "frame " << frame;
        }
        EXPECT_EQ(list(f.startEvent, std::nullopt), list(m.startEvent, male));
        EXPECT_EQ(f.isGodSkill, m.isGodSkill);
    }
}

}  // namespace
}  // namespace actortest
