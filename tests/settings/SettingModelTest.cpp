// The settings kept on the server: the answer (129, 1) with its defaults, the
// accessors, the save (129, 2) and what applying the settings does to the game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/Config.h"
#include "engine/audio/RecordingAudio.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "tests/settings/SettingsTest.h"

namespace settingstest {
namespace {

// Drives the settings through their whole round: a server answer fills a table of numbered keys,
// the accessors read it, and applying it sets the shown player count, the skill order and the
// sound. A save goes out on request or when the model is finished on leaving the scene, and its
// frames are compared as pairs or bytes. Models, skill order and sound are singletons, so the
// order of answer, change, forget and save inside a test matters. A second fixture below builds on
// this one to switch between two roles.
class SettingModelTest : public SettingsTest {
protected:
    // The hero's skill list (5, 1): skills 5 to 8 hold the slot indices 1 to 4.
    void learnSkills(const std::vector<int>& ids) {
        testsupport::Body body;
        body.u8(static_cast<std::uint8_t>(ids.size()));
        // A skill is its 16-bit id followed by nine more bytes, a 1 and two zeros of 32 bits,
        // which have to be there for the next id to be read from the right place.
        for (int id : ids) body.u16(static_cast<std::uint16_t>(id)).u8(1).i32(0).i32(0);
        deliver(5, 1, body);
    }
};

TEST_F(SettingModelTest, BeforeTheFirstAnswerEverySwitchIsOffAndNothingIsStoredOrSent) {
    auto& m = model();
    EXPECT_EQ(m.getSettingInfo(), nullptr);
    EXPECT_EQ(m.getInfoByIndex(SettingModel::SELECT_TARGET), std::nullopt);
    // Reading without a table must give off rather than the defaults, several of which are on.
    for (bool on : {m.isScreenScale(), m.isHideMonster(), m.isHideExterior(), m.isShowHurtNumber(),
                    m.isAutoUseAngerSkill(), m.isAutoAddFriend(), m.isAutoJoinTeam(), m.isOfflineAutoFight(),
                    m.isPlayMusic(), m.isShowEffect(nullptr)}) {
        EXPECT_FALSE(on);
    }
    EXPECT_EQ(m.isRestoreDan(), 0);
    auto hero = heroFigure();
    // Having a hero makes no difference while there is no table: even the hero's own effects are
    // off.
    EXPECT_FALSE(m.isShowEffect(hero.get()));

    m.setInfoByIndex(SettingModel::EXPERIENCE_SETTING_3, 1);
    EXPECT_FALSE(m.isShowHurtNumber()) << "a value set before the answer is ignored";
    forget();
    // Finishing the model is also what saves on leaving the scene, so this would send a frame if
    // the ignored value had created a table.
    m.fini();
    EXPECT_TRUE(saves().empty()) << "nothing to send before any answer";
    EXPECT_TRUE(m.isFirstAnswer());
}

TEST_F(SettingModelTest, AnEmptyAnswerGivesTheDefaultsAndTheNextSaveSendsTheTwentySixInKeyOrder) {
    answer({});
    const Pairs expected = {{1, 1},  {2, 2},  {3, 3},  {4, 4},  {5, 5},  {6, 1},  {7, 1},  {8, 1},  {9, 1},
                            {10, 1}, {11, 1}, {12, 1}, {13, 0}, {14, 1}, {15, 0}, {16, 0}, {17, 1}, {18, 1},
                            {19, 1}, {20, 0}, {21, 0}, {22, 10}, {23, 100}, {24, 100}, {25, 1}, {26, 1}};
    ASSERT_NE(model().getSettingInfo(), nullptr);
    EXPECT_EQ(model().getSettingInfo()->size(), 26u);
    EXPECT_FALSE(model().isFirstAnswer());
    EXPECT_TRUE(saves().empty()) << "the defaults travel with the next save, not at once";
    // This request is a side effect of taking the answer, so code that counts sent frames has to
    // expect it.
    EXPECT_EQ(capture->sentOf(8, 37).size(), 1u) << "the pill state is asked for after the settings";

    forget();
    SettingModel::reqSaveSetting(model().getSettingInfo());
    ASSERT_EQ(saves(), (std::vector<Pairs>{expected}));
    // Byte for byte: count, then key and value as little-endian signed 32-bit numbers.
    const auto frames = capture->sentOf(129, 2);
    // The pairs above were compared after decoding; this compares the raw body, which is 4 bytes
    // of count and 26 times 8 bytes of pairs, 212 in all.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, pairsBody(expected, 26));
}

TEST_F(SettingModelTest, TheAnswersPairsFillTheTableAndTheAccessorsReadExactlyOne) {
    struct Case {
        std::string name;
        Pairs pairs;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*check)(SettingModel&);
    };
    const std::vector<Case> cases = {
        {"a repeated key keeps its last value",
         [] {
             auto p = defaultsUpTo(26);
             // Key 7 now stands in the answer three times, as 1, 0 and 5, and the last one wins.
             // The other cases use the same rule to override a default by appending a pair.
             p.emplace_back(7, 0);
             p.emplace_back(7, 5);
             return p;
         }(),
         [](SettingModel& m) { EXPECT_EQ(m.getInfoByIndex(7), 5); }},
        {"keys 1 to 24 only", defaultsUpTo(24),
         [](SettingModel& m) {
             // An answer that is not empty is not filled up from the defaults: key 25 stays absent
             // although its default is 1.
             EXPECT_FALSE(m.isOfflineAutoFight());
             EXPECT_EQ(m.isRestoreDan(), 0);
             EXPECT_EQ(m.getInfoByIndex(25), std::nullopt);
         }},
        {"a switch of 2 is not on",
         [] {
             auto p = defaultsUpTo(26);
             p.emplace_back(SettingModel::EXPERIENCE_SETTING_3, 2);
             p.emplace_back(SettingModel::SELECT_RESTORE_DAN, 2);
             return p;
         }(),
         [](SettingModel& m) {
             // An on/off switch is on at exactly 1, while the restore pill is a choice whose 2 is
             // passed on as it is.
             EXPECT_FALSE(m.isShowHurtNumber());
             EXPECT_EQ(m.isRestoreDan(), 2);
         }},
        {"the restore pill 3 is none chosen",
         [] {
             auto p = defaultsUpTo(26);
             p.emplace_back(SettingModel::SELECT_RESTORE_DAN, 3);
             return p;
         }(),
         [](SettingModel& m) { EXPECT_EQ(m.isRestoreDan(), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so each answer has to replace the whole table; the 24-key
        // case would otherwise still find key 25 from the case before.
        answer(c.pairs);
        c.check(model());
    }
}

TEST_F(SettingModelTest, SavesSendTheKeysUpToTheFirstGap) {
    answer(defaultsUpTo(24));
    // Clears the frames of the answer, so that the one save counted below is the one fini sends.
    forget();
    model().fini();
    auto sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 24u);
    EXPECT_TRUE(model().isFirstAnswer()) << "the next answer counts as the first again";
    EXPECT_NE(model().getSettingInfo(), nullptr) << "the table stays after leaving the scene";

    auto gap = defaultsUpTo(26);
    // Key k stands at position k - 1, so position 9 is key 10.
    gap.erase(gap.begin() + 9);  // key 10
    answer(gap);
    forget();
    SettingModel::reqSaveSetting(model().getSettingInfo());
    sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    // Keys 11 to 26 are in the table but are not sent: the save walks up from key 1 and ends at
    // the first key it lacks.
    EXPECT_EQ(sent[0], defaultsUpTo(9));
    forget();
    // A null table is accepted and sends nothing, not even a count of 0.
    SettingModel::reqSaveSetting(nullptr);
    EXPECT_TRUE(saves().empty());
}

TEST_F(SettingModelTest, AnAnswerCutShortChangesNothingAndANegativeCountReadsAsNone) {
    answer(defaultsUpTo(26));
    model().setInfoByIndex(SettingModel::SELECT_TARGET, 3);
    testsupport::Body shortBody;
    // Announces three pairs and carries one. An answer is taken whole or not at all, so the value
    // set just before has to survive.
    shortBody.i32(3).i32(1).i32(4);
    deliver(129, 1, shortBody);
    EXPECT_EQ(model().getInfoByIndex(SettingModel::SELECT_TARGET), 3) << "the cut-short answer is dropped";

    testsupport::Body negative;
    // A count of -5 is read as 0, which makes this the same as an empty answer and brings the
    // defaults.
    negative.i32(-5);
    deliver(129, 1, negative);
    ASSERT_NE(model().getSettingInfo(), nullptr);
    EXPECT_EQ(*model().getSettingInfo(), SettingModel::defaults());
}

TEST_F(SettingModelTest, APlayerCountAboveTheCapDrawsTheCapAndIsSavedLowered) {
    auto pairs = defaultsUpTo(26);
    // Position 21 is key 22, the number of players shown; 25 lies above its cap.
    pairs[21].second = 25;
    answer(pairs);
    EXPECT_EQ(EntityManager::instance().shown().setting(), MAX_SHOW_AVATAR);
    forget();
    SettingModel::reqSaveSetting(model().getSettingInfo());
    const auto sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    // The save carries the capped 10, not the 25 the server sent, so a save also corrects the
    // stored value.
    EXPECT_EQ(sent[0][21], (std::pair<std::int32_t, std::int32_t>{22, 10}));

    // Zero is a choice of its own and must not be taken for a missing value.
    pairs[21].second = 0;
    answer(pairs);
    EXPECT_EQ(EntityManager::instance().shown().setting(), 0);
    // Keys 1 to 21 leave key 22 out. The setting stood at 0 from the answer before, so the cap has
    // to be set anew and not merely left in place.
    answer(defaultsUpTo(21));
    EXPECT_EQ(EntityManager::instance().shown().setting(), MAX_SHOW_AVATAR) << "without the key the cap holds";
}

TEST_F(SettingModelTest, TheSlotsBuildTheAutoUseOrder) {
    heroFigure();
    learnSkills({5, 6, 7, 8});
    struct Case {
        std::string name;
        std::array<int, 4> indices;
        std::array<int, 4> switches;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {"indices 3, 1, 2, 4", {3, 1, 2, 4}, {1, 1, 1, 1}, {7, 5, 6, 8}},
        {"slot 2 on with index 0 adds nothing", {1, 0, 3, 4}, {1, 1, 1, 1}, {5, 7, 8}},
        {"slots switched off are skipped", {1, 2, 3, 4}, {0, 1, 0, 1}, {6, 8}},
        {"every slot off", {1, 2, 3, 4}, {0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pairs = defaultsUpTo(26);
        for (int s = 0; s < 4; ++s) {
            // The skill index of slot s stands at position s, keys 1 to 4, and its switch five
            // further on, keys 6 to 9; key 5 between them is left alone. With the skills learned
            // above an index i means skill i + 4, so 3, 1, 2, 4 gives 7, 5, 6, 8.
            pairs[static_cast<std::size_t>(s)].second = c.indices[static_cast<std::size_t>(s)];
            pairs[static_cast<std::size_t>(s + 5)].second = c.switches[static_cast<std::size_t>(s)];
        }
        answer(pairs);
        EXPECT_EQ(SkillConfig::getSkillUseSequence(), c.order);
    }

    // An index no learned skill holds keeps the entry of the order before.
    SkillConfig::setSkillUseSequence({11, 12, 13, 14});
    // Takes the learned skills away, so that the default indices 1 to 4 find no skill and the
    // order set just before has to stay.
    SkillModel::instance().reset();
    auto pairs = defaultsUpTo(26);
    answer(pairs);
    EXPECT_EQ(SkillConfig::getSkillUseSequence(), (std::vector<int>{11, 12, 13, 14}));
}

TEST_F(SettingModelTest, ApplyingSetsTheAudioSwitchesAndStopsOrReplaysTheMusic) {
    auto& sound = SoundManager::instance();
    auto pairs = defaultsUpTo(26);
    // Position 17 is key 18, the music switch.
    pairs[17].second = 0;  // music off
    // Calls recorded before the answer would hide which ones the answer itself caused.
    backend.recordingAudio().clearCalls();
    answer(pairs);
    EXPECT_FALSE(sound.isPlayMusic());
    EXPECT_TRUE(sound.isPlaySountEffect());
    bool released = false;
    // The value 1 recorded with stopMusic is its request to free the data; a stop without it would
    // not do.
    for (const auto& call : backend.recordingAudio().calls()) released = released || (call.op == "stopMusic" && call.value == 1.0f);
    EXPECT_TRUE(released) << "the music stops and its data is freed";

    // Music on again, past the first answer: the place's music starts again.
    model().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_7, 1);
    model().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_8, 0);
    // Cleared after the two changes, so that a playMusic found below can come from applyToGame
    // alone.
    backend.recordingAudio().clearCalls();
    model().applyToGame();
    EXPECT_TRUE(sound.isPlayMusic());
    EXPECT_FALSE(sound.isPlaySountEffect());
    bool played = false;
    for (const auto& call : backend.recordingAudio().calls()) played = played || call.op == "playMusic";
    EXPECT_TRUE(played);

    // Listening to a voice room keeps the sound effects off whatever key 19 says.
    model().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_8, 1);
    ChatModel::instance().anchorRoom().SetCurAnchorIndex(2);
    model().applyToGame();
    EXPECT_FALSE(sound.isPlaySountEffect());
    // Leaving the room does not by itself bring the effects back in this test; the settings are
    // applied once more for that. It also keeps the singleton from carrying the room into later
    // tests.
    ChatModel::instance().anchorRoom().SetCurAnchorIndex(std::nullopt);
    model().applyToGame();
    EXPECT_TRUE(sound.isPlaySountEffect());
}

TEST_F(SettingModelTest, EffectsOfMonstersAlwaysShowTheHerosFollowKey12AndEveryoneElsesKey15) {
    auto hero = heroFigure();
    auto wolf = figure(900, EntityConfig::TYPE_MONSTER, 100, 100);
    auto other = figure(901, EntityConfig::TYPE_AVATAR, 120, 100);
    ASSERT_TRUE(hero && wolf && other);
    struct Case {
        int hero;
        int others;
    };
    // All four combinations are tried, as a mix-up of the two keys would go unseen while both hold
    // the same value.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.hero) + "/" + std::to_string(c.others));
        auto pairs = defaultsUpTo(26);
        // Position 11 is key 12 and position 14 key 15.
        pairs[11].second = c.hero;
        pairs[14].second = c.others;
        answer(pairs);
        EXPECT_TRUE(model().isShowEffect(wolf.get()));
        EXPECT_EQ(model().isShowEffect(hero.get()), c.hero == 1);
        EXPECT_EQ(model().isShowEffect(other.get()), c.others == 1);
        // No entity at all is treated like somebody else's, so it follows key 15 and not the
        // hero's key.
        EXPECT_EQ(model().isShowEffect(nullptr), c.others == 1);
    }
}

}  // namespace
}  // namespace settingstest

namespace settingstest {
namespace {

// Two roles of one account in one run of the client: the settings table is
// the role's that asked for it. Role A's change goes out as A's; role B,
// entering next, starts without a table (every switch off, as at the start of
// the process) and, leaving before its answer, sends nothing, so A's
// settings never overwrite B's on the server. A comes back to its own.
class SettingsOfTwoRoles : public SettingModelTest {
protected:
    // The hero of the role enters the game: (129, 1) goes out when it is made.
    void enter(std::int32_t role) {
        // Adding the role number gives each role a handle of its own, so role 101 gets
        // 7000000000101.
        auto h = registry().create_player_avatar(kHeroHandle + role);
        ASSERT_NE(h, nullptr);
        // The id has to be set before onCreateFinish, because the request for the settings goes
        // out there and the table is kept for the role that asked.
        h->setID(role);
        h->setMaxHp(1000);
        h->onCreateFinish();
    }
    // Back to the login screen: the feature models are reset and the hero goes.
    void leave() {
        // The model is finished while the hero still exists, which is the moment the save goes
        // out; the hero is removed after that, so the next role can be made.
        model().fini();
        if (const auto handle = registry().get_player_avatar_handle()) registry().destroy_entity(*handle);
    }
    // Counts the requests since the last forget, not since the start of the test.
    std::size_t asked() { return capture->sentOf(129, 1).size(); }
    static constexpr std::int64_t kHeroHandle = 7'000'000'000'000LL;
};

TEST_F(SettingsOfTwoRoles, ARoleNeverReadsOrSendsAnotherRolesTable) {
    enter(101);
    ASSERT_EQ(asked(), 1u);
    answer(defaultsUpTo(26));
    model().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_2, 1);
    forget();
    leave();
    ASSERT_EQ(saves().size(), 1u);
    // Position 12 of the save is key 13, whose default is 0, so the 1 can only be the change made
    // above.
    EXPECT_EQ(saves()[0][12], (std::pair<std::int32_t, std::int32_t>{13, 1})) << "A's change goes out as A's";

    // Drops A's save, so that the request and the saves counted next belong to B.
    forget();
    enter(202);
    EXPECT_EQ(asked(), 1u);
    EXPECT_EQ(model().getSettingInfo(), nullptr) << "B has no table before its answer";
    EXPECT_FALSE(model().isHideMonster());
    EXPECT_FALSE(model().isShowHurtNumber()) << "reads as at the start of the process";
    EXPECT_EQ(model().isRestoreDan(), 0);
    // Writing without a table must not create one, or leaving would send it as B's.
    model().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_3, 0);
    leave();
    EXPECT_TRUE(saves().empty()) << "B left before its answer: nothing of A's goes out as B's";

    // B again, answered this time: that table is B's, and A, entering
    // after it, waits for its own answer.
    enter(202);
    answer(defaultsUpTo(26));
    leave();
    forget();
    enter(101);
    // B's answered table is the one in memory now. A was here before, but its table was not put
    // aside, so A starts without one as well.
    EXPECT_EQ(model().getSettingInfo(), nullptr);
    // Two pairs are enough to show that A reads its own answer: key 13 is 1 here and 0 in the
    // table B had.
    answer({{1, 1}, {13, 1}});
    EXPECT_TRUE(model().isHideMonster());
}

// The same role coming back reads its kept table until the new answer.
TEST_F(SettingsOfTwoRoles, TheSameRoleComingBackKeepsItsTableUntilTheAnswer) {
    enter(101);
    answer(defaultsUpTo(26));
    model().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_2, 1);
    leave();
    enter(101);
    ASSERT_NE(model().getSettingInfo(), nullptr);
    // The 1 was set before leaving and no new answer has come, so it can only be read from the
    // kept table.
    EXPECT_TRUE(model().isHideMonster());
    forget();
    leave();
    // Unlike a role without a table, this one may save before its new answer, since the kept table
    // is its own.
    EXPECT_EQ(saves().size(), 1u);
}

}  // namespace
}  // namespace settingstest
