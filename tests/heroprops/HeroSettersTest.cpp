// The property tables, the hero's money and the setters with their side
// effects: toasts, floating texts, the HUD, the level-up chain, the feature
// gating, the tower tip and the other players' name colours.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "outside/yunyingtimemodel.h"
#include "tests/heroprops/HeroPropsTest.h"
#include "tests/support/BagItems.h"

namespace heroprops {
namespace {

// The fight-value panel's counter and difference while it shows, else nothing.
std::optional<std::pair<std::string, std::string>> fightValueShown() {
    // The panel is looked up anew at each call, so a panel not yet created and one that exists but
    // is hidden both count as showing nothing.
    auto panel = UIManager::instance().get_ui_root()->getChildByName(EffectManage::kFightValuePanelName);
    if (!panel || !panel->isVisible()) return std::nullopt;
    auto fight = engine::seekWidgetByName(panel.get(), "Panel_fight");
    // The labels are found by tag below Panel_fight, and each must be a LabelAtlas, as the cast
    // result is used at once. The pair built from them has the counter first and the difference
    // second, the order that the fight value test compares.
    auto text = [&fight](int tag) {
        return std::dynamic_pointer_cast<engine::LabelAtlas>(fight->getChildByTag(tag))->getString();
    };
    return std::pair{text(EffectManage::kCounterTag), text(EffectManage::kDifferenceTag)};
}

// ---- the tables -------------------------------------------------------------------

TEST_F(HeroProps, TheTablesPairTheSharedRowsWithSettersInTheSameOrder) {
    const auto& others = Avatar::PLAYER_PROPERTYS();
    const auto& hero = PlayerAvatar::PLAYER_AVATAR_PROPERTYS();
    // Both sizes are asserted, not just expected, because the loops below index the setter tables
    // and the shared rows with the same i.
    ASSERT_EQ(others.size(), std::size(playerprops::kPlayerRows));
    ASSERT_EQ(hero.size(), std::size(playerprops::kHeroRows));
    for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(others[i].name, playerprops::kPlayerRows[i].field) << i;
        EXPECT_EQ(others[i].type, playerprops::kPlayerRows[i].wire) << i;
        EXPECT_NE(others[i].setter, nullptr) << others[i].name;
    }
    // Collects the hero's field names: insert() reports false for a name that is already in, which
    // exposes a duplicate row, and the same set answers the membership checks at the end.
    std::set<std::string> names;
    for (std::size_t i = 0; i < hero.size(); ++i) {
        EXPECT_EQ(hero[i].name, playerprops::kHeroRows[i].field) << i;
        EXPECT_EQ(hero[i].type, playerprops::kHeroRows[i].wire) << i;
        EXPECT_NE(hero[i].setter, nullptr) << hero[i].name;
        EXPECT_TRUE(names.insert(hero[i].name).second) << hero[i].name << " twice";
        // A hero row may carry one of three wire types; the players' rows above are compared with
        // the shared rows without this limit.
        const std::string_view wire = hero[i].type;
        EXPECT_TRUE(wire == "int" || wire == "uint" || wire == "double") << hero[i].name << ": " << wire;
    }

    // The players' first 21 rows are the entity table's, with an unsigned id.
    const auto& entity = Actor::GAMEOBJECT_PROPERTYS();
    // Row 0 is the one exception: its type is "uint" here, whatever the entity table says. For the
    // hero's rows the names alone are compared with the players'.
    for (std::size_t i = 0; i < 21; ++i) {
        EXPECT_EQ(std::string(others[i].name), entity[i].name) << i;
        EXPECT_EQ(std::string(others[i].type), i == 0 ? "uint" : entity[i].type) << others[i].name;
        EXPECT_EQ(std::string(hero[i].name), others[i].name) << i;
    }
    EXPECT_EQ(std::string(others.back().name), "transformId");
    EXPECT_EQ(std::string(hero.back().name), "transformId");
    EXPECT_EQ(std::string(hero.front().name), "id");
    // These fields have to be present in the hero's table, but their position is left open; a
    // renamed or dropped row fails with its name.
    for (const char* listened :
         {"level", "hp", "maxHp", "vip", "fightValue", "iconId", "iconFrameId", "bubbleId", "headTitle", "guildId",
          "guildCamp", "campVocation", "zhuanshengLevel", "hunRenDamage", "lingDunDamage", "liLian", "lingQiPoint",
          "skillPoint", "bindCoin", "noBindCoin", "bindYuanBao", "noBindYuanBao"}) {
        EXPECT_TRUE(names.contains(listened)) << listened;
    }
}

// Sends values through onPropertyChange, the path a property change takes, instead of calling the
// setters directly, so a narrowing anywhere between the table row and the stored field shows up.
TEST_F(HeroProps, WideValuesReachTheirSettersWhole) {
    auto h = freshHero();
    const auto set = [&](std::string_view field, Actor::PropertyValue v) {
        // heroIndex() counts from 0 while the row lookup and onPropertyChange() count from 1,
        // hence the + 1 in both calls.
        const auto* row = PlayerAvatar::heroPropertyRow(heroIndex(field) + 1);
        // A failed ASSERT leaves this lambda only, so the test goes on and the getter checks below
        // fail as well.
        ASSERT_NE(row, nullptr);
        h->onPropertyChange(heroIndex(field) + 1, v, row->setter);
    };
    set("noBindCoin", 4'000'000'000LL);
    set("fightValue", 1'099'511'627'776LL);
    set("guildId", 0x0123'4567'89AB'CDEFLL);
    // Each value breaks if cut to 32 bits: 4'000'000'000 is above the signed maximum of
    // 2'147'483'647, 1'099'511'627'776 is 2 to the 40th and would become 0, and the guild id has
    // digits in both halves.
    EXPECT_EQ(h->purse().getNoBindCoin(), 4'000'000'000LL);
    EXPECT_EQ(h->getFightValue(), 1'099'511'627'776LL);
    EXPECT_EQ(h->getGuildId(), 0x0123'4567'89AB'CDEFLL);
    // A hero row applied to another kind of entity does nothing.
    auto monster = actor(42, EntityConfig::TYPE_MONSTER);
    // The setter takes any entity by reference, so it has to find out for itself that this one is
    // not the hero.
    PlayerAvatar::heroPropertyRow(heroIndex("level") + 1)->setter(*monster, 77);
    EXPECT_NE(monster->getLevel(), 77);
}

// ---- money ------------------------------------------------------------------------

TEST_F(HeroProps, TheMoneyCheckAnswersAndOffersByTypeAndTips) {
    // The purse holds 100 under type 0, nothing under type 1, 50 under type 2 and 30 under type 3.
    // The amounts in the cases lie at or just above these.
    auto h = freshHero();
    h->purse().setBindCoin(100);
    h->purse().setBindYuanBao(50);
    h->purse().setNoBindYuanBao(30);
    h->purse().setNoBindCoin(0);
    CenterNotice::clearAll();
    // tips has three states, because leaving it out is not the same as passing false: a yuanbao
    // shortage makes the offer when tips is absent or true and stays quiet when it is false, while
    // a copper shortage makes a toast for true but none when absent.
    struct Case {
        const char* what;
        int type;
        std::int64_t amount;
        std::optional<bool> tips;
        bool enough;
        bool offer;
        std::vector<std::string> toasts;
    };
    // 31 against 30 is short and 30 against 30 is enough, so the comparison includes equality.
    // Type 5 is refused even for an amount of 0, since an amount never received is not taken as 0.
    const std::vector<Case> cases = {
        {"yuanbao short, tips absent", 3, 31, std::nullopt, false, true, {}},
        {"yuanbao short, tips true", 3, 31, true, false, true, {}},
        {"yuanbao short, tips false", 3, 31, false, false, false, {}},
        {"yuanbao exactly enough", 3, 30, std::nullopt, true, false, {}},
        {"copper short, tips true", 0, 101, true, false, false, {"铜币不足"}},
        {"copper short, tips absent", 0, 101, std::nullopt, false, false, {}},
        {"bound yuanbao short, tips true", 2, 51, true, false, false, {"绑元不足"}},
        {"unbound copper short, tips true", 1, 1, true, false, false, {}},
        {"no war merit received yet", 5, 0, std::nullopt, false, false, {}},
        {"a type without an amount", 6, 0, true, false, false, {}},
    };
    for (const auto& c : cases) {
        // Popups and toasts pile up in shared lists, so both are emptied before each case;
        // otherwise the offer of one case would be counted in the next.
        Popup::destroyAll();
        CenterNotice::clearAll();
        EXPECT_EQ(h->purse().checkMoneyEnough(c.type, c.amount, c.tips), c.enough) << c.what;
        EXPECT_EQ(CenterNotice::shown(), c.toasts) << c.what;
        const auto boxes = Popup::openPopups();
        // Has to stop the test on a mismatch, because boxes[0] is read below.
        ASSERT_EQ(boxes.size(), c.offer ? 1u : 0u) << c.what;
        if (!c.offer) continue;
        EXPECT_EQ(boxes[0]->content(), "您的元宝不足，是否前往充值？");
        EXPECT_EQ(boxes[0]->title(), "提示");
        EXPECT_EQ(boxes[0]->contentSize(), 320.0f);
        EXPECT_EQ(boxes[0]->captions(), (std::vector<std::string>{"去充值", "取消"}));
        EXPECT_EQ(boxes[0]->buttonCount(), 2);
    }
    EXPECT_EQ(h->purse().getMoneyByType(0), 100);
    EXPECT_EQ(h->purse().getMoneyByType(3), 30);
    // An unknown type gives an empty optional, which a caller can tell apart from a balance of 0.
    EXPECT_EQ(h->purse().getMoneyByType(8), std::nullopt);
}

// The toast shows the difference to the previous value, while the recheck of the events dot
// depends on the new value itself.
TEST_F(HeroProps, YuanbaoGainsAreToastedAndAboveTenRecheckTheEventsDot) {
    auto h = freshHero();
    // Sets the value and returns what the HUD label shows afterwards, so each step checks the
    // refresh along with the toast.
    const auto yuanbao = [&](std::int64_t value) {
        return labelAfter("YuanbaoNum", [&] { h->purse().setNoBindYuanBao(value); });
    };
    EXPECT_EQ(yuanbao(5), "5") << "every value refreshes the HUD";
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"你获得5元宝"})) << "the first value shows itself";
    CenterNotice::clearAll();
    EXPECT_EQ(yuanbao(8), "8");
    // 8 - 5 = 3: the gain is toasted, not the new balance.
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"你获得3元宝"}));
    EXPECT_EQ(notes.count("YunYingModel::checkShowRedPoint"), 0u);
    // The gain is again 3, as in the step before, but the balance passes ten, and this is what
    // triggers the recheck.
    EXPECT_EQ(yuanbao(11), "11");
    EXPECT_EQ(notes.count("YunYingModel::checkShowRedPoint"), 1u);
    CenterNotice::clearAll();
    EXPECT_EQ(yuanbao(2), "2");
    EXPECT_TRUE(CenterNotice::shown().empty()) << "a fall shows nothing";
    // The count stays at 1: going from 11 down to 2 asks for no second recheck.
    EXPECT_EQ(notes.count("YunYingModel::checkShowRedPoint"), 1u);
    EXPECT_EQ(h->purse().getNoBindYuanBao(), 2);
}

// ---- experience and level ---------------------------------------------------------

TEST_F(HeroProps, ExperienceJoinsItsWordsAndFloatsTheGainAcrossALevelUp) {
    // The experience arrives as two 32-bit words, the low one first; the high word completes the
    // value.
    auto h = freshHero();
    h->experience().setExpL(5);
    EXPECT_EQ(h->experience().getExp(), std::nullopt) << "the low word alone forms nothing";
    h->experience().setExpH(1);
    // 1 * 2^32 + 5 = 4294967301.
    EXPECT_EQ(h->experience().getExp(), 4294967301ULL);
    EXPECT_TRUE(floated().empty()) << "the first experience floats nothing";
    h->experience().setMaxExpL(1000);
    h->experience().setMaxExpH(0);
    EXPECT_EQ(hud().expText, "4294967301/1000");

    // Inside one level: the difference.
    h->experience().setExpL(205);
    // The high word is sent again although it has not changed, because it closes the pair: 2^32 +
    // 205 less the previous 2^32 + 5 gives the +200 below, and one text for the two words.
    h->experience().setExpH(1);
    EXPECT_EQ(floated(), (std::vector<std::string>{"exp +200"}));
    EXPECT_EQ(TextEffect::attrs().back().colourType, TextEffect::FLOW_COLOR_TYPE_ATTR_P);
    EXPECT_EQ(MainModel::instance().meterExp(), 4294967501ULL);

    // The message that brings a level-up: what was left of the level plus the new.
    h = freshHero();
    // The first level of a new hero. The maximum and the experience that follow give the state
    // before the level-up: 900 of 1000.
    h->setLevel(3);
    h->experience().setMaxExpL(1000);
    h->experience().setMaxExpH(0);
    h->experience().setExpL(900);
    h->experience().setExpH(0);
    // The flag is lowered by hand so that the check after setLevel(4) proves that the level-up
    // raised it.
    h->experience().setLevelChange(false);
    // Texts floated earlier in this test are dropped, so the list at the end holds the level-up's
    // gain alone.
    TextEffect::clearAll();
    h->setLevel(4);
    EXPECT_TRUE(h->experience().getLevelChange());
    h->experience().setExpL(50);
    h->experience().setExpH(0);
    // The plain difference would be 50 - 900 = -850. The level is therefore set before the two
    // words, so that the gain is counted across the level's end with the old maximum.
    EXPECT_EQ(floated(), (std::vector<std::string>{"exp +150"})) << "1000 - 900 + 50";
}

// Walks the level through 10, 12, 25, 30 and back to 12. The first value only sets up, a rise runs
// the whole chain of notifications, and a fall runs the part that looks at the level alone.
TEST_F(HeroProps, TheFirstLevelRebuildsTheSkillPanelAndALevelUpNotifiesInTurn) {
    // The daily first top-up runs, so every level hook past its open level
    // asks for the first top-up state.
    yunyingtimemodel::instance().setRunning(FirstTopUpModel::kActivityId, true);
    // Counts the queries sent so far, so the expected numbers add up over the test: 0 after the
    // first level, 1 after the second and 4 at the end.
    const auto stateQueries = [this] { return capture->sentOf(138, 40).size(); };
    auto h = freshHero();
    // Strengthening is open, so the equipment's red dot can be scheduled.
    h->openWords().setSystemOpenL(1u << SystemIDS::isQiangHua);
    // The open bag window, and a change it has not been told of: a redraw
    // shows it. The bag holds one piece of each of five kinds and the same
    // five are worn, so nothing is marked to wear; each time the server takes
    // a worn piece off (the open window is not told), and a redraw marks the
    // bag's piece of that kind.
    useShippedLayouts("res/ui/bag");
    useShippedLayouts("res/ui/mall");
    const std::vector<int> kinds = {100, 111, 112, 113, 114};
    std::vector<std::shared_ptr<UserItem>> worn, held;
    // The worn piece and the bag piece of one kind share the index i but have separate ids, 9200 +
    // i and 9100 + i, so one can be taken off without touching the other.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        worn.push_back(testsupport::identifiedPiece(kinds[i], 9200 + static_cast<int>(i)));
        held.push_back(testsupport::identifiedPiece(kinds[i], 9100 + static_cast<int>(i)));
    }
    testsupport::wornList(worn);
    testsupport::bagPage(held);
    // The bag's list schedules the equipment's red dot; the level values
    // below are what is looked at.
    EquipModel::instance().fini();
    ItemModel::instance().openBagWin();
    const auto bagWin = BagWin::find();
    ASSERT_NE(bagWin, nullptr);
    // Reads the wear mark of the five bag slots, which count from 1. The marks change when the
    // window is drawn, not when the worn list changes, and this is what makes a redraw visible.
    const auto marksToWear = [&] {
        std::vector<bool> marks;
        for (int i = 1; i <= static_cast<int>(kinds.size()); ++i) {
            marks.push_back(bagWin->slot(1, i)->markShown(BagSlot::Mark::CanWear));
        }
        return marks;
    };
    // The starting point for every comparison below: with all five kinds worn, no slot may be
    // marked.
    ASSERT_EQ(marksToWear(), std::vector<bool>(kinds.size(), false));
    int untold = 0;
    // Takes off the next worn piece, runs the change and compares the marks. A piece taken off
    // without a redraw stays pending and shows at the next one, which does no harm as the marks
    // differ anyway. Each call uses up one of the five pieces, and the test makes five calls; a
    // sixth needs another kind in the list.
    const auto bagRedrawnBy = [&](const auto& change) {
        const auto before = marksToWear();
        testsupport::takeOff(9200 + untold++);
        change();
        return marksToWear() != before;
    };
    // Every level value refreshes the HUD's level.
    const auto setLevel = [&](int level) {
        // Checks the HUD label at every use, so the level steps below need not repeat it.
        EXPECT_EQ(labelAfter("userLevel", [&] { h->setLevel(level); }), std::to_string(level));
    };
    // The skill panel is built for the first value only: its first button,
    // hidden before, shows again when it is built.
    const auto firstSkill = hudWidget<engine::Button>("ButtonSkill1");
    ASSERT_NE(firstSkill, nullptr);
    firstSkill->setVisible(false);
    const auto effectsBefore = EffectManage::playingCount();
    // This call takes piece 9200 off, and the marks stay as they were because the first level
    // draws no bag.
    EXPECT_FALSE(bagRedrawnBy([&] { setLevel(10); })) << "no bag redraw for the first value";
    EXPECT_TRUE(firstSkill->isVisible()) << "the first value builds the skill panel";
    // Hidden again, so that a second build of the skill panel during the level-up would be
    // noticed.
    firstSkill->setVisible(false);
    EXPECT_EQ(EffectManage::playingCount(), effectsBefore) << "no level-up effect for the first value";
    // This and the next three checks record that nothing in the chain has run yet; the same four
    // are looked at again after the rise to 12.
    EXPECT_FALSE(FirstTopUpModel::instance().button().held()) << "no level hook for the first value";
    EXPECT_EQ(stateQueries(), 0u);
    EXPECT_FALSE(EquipModel::instance().redPointPending());
    EXPECT_EQ(tanchaung_win::instance().getShowDanchuangBtn(), std::nullopt);

    // Up to the open level of the first top-up (12 in the shipped table).
    // The headless backend's recording device is the director's audio.
    engine::RecordingAudio& audio = backend.recordingAudio();
    // The call list below means something only if the game plays its sounds through this very
    // device.
    ASSERT_EQ(&engine::Director::instance().getAudioEngine(), &audio);
    // Drops the sounds recorded so far, so that the level-up's effect must be the single entry.
    audio.clearCalls();
    // The welfare dot is recomputed: nothing can be claimed, so it goes off.
    HudNoticeStore::instance().setSysNoticeState("fuliWin", true);
    EXPECT_TRUE(bagRedrawnBy([&] { setLevel(12); })) << "a level-up redraws the open bag";
    EXPECT_EQ(HudNoticeStore::instance().state("fuliWin"), std::optional<bool>(false));
    // One call exactly: a second sound, or none, stops the test before calls()[0] is read.
    ASSERT_EQ(audio.calls().size(), 1u);
    EXPECT_EQ(audio.calls()[0].op, "playEffect");
    EXPECT_EQ(audio.calls()[0].path, SoundConfig::levelup);
    // The button value depends on the level but does not rise with it: 1 at level 12, 3 at level
    // 25 and 2 at level 30.
    EXPECT_EQ(tanchaung_win::instance().getShowDanchuangBtn(), 1);
    EXPECT_EQ(stateQueries(), 1u);
    EXPECT_TRUE(FirstTopUpModel::instance().button().held());
    EXPECT_EQ(notes.count("YunYingModel::checkIsOpen"), 1u);
    EXPECT_EQ(notes.count("YunYingModel::showHunderdReturnBtn"), 1u);
    // The hook runs at level 12 but each feature compares its own open level, so these two stay
    // closed while the first top-up opens.
    EXPECT_FALSE(DailyActivityModel::instance().openStepDone()) << "the daily container opens at level 30";
    EXPECT_FALSE(OpenServerActivityModel::instance().isOpen()) << "level 12 is below the rankings' open level";
    const auto& events = EventSystem::instance().posted();
    // The posted events may hold others as well, so the entry is searched for and its position
    // left open.
    EXPECT_NE(std::find(events.begin(), events.end(), EventSystem::Posted{"levelUp", 12}), events.end())
        << "the quest model re-checks its waiting quests and tells the guide";
    EXPECT_TRUE(EquipModel::instance().redPointPending()) << "the equipment's red dot is recomputed";
    EXPECT_FALSE(firstSkill->isVisible()) << "a level-up builds no skill panel";
    EXPECT_EQ(h->getLevel(), 12);

    // The investment plan's and the server opening's levels, and a fall.
    EXPECT_TRUE(bagRedrawnBy([&] { setLevel(25); }));
    EXPECT_EQ(tanchaung_win::instance().getShowDanchuangBtn(), 3);
    EXPECT_TRUE(bagRedrawnBy([&] { setLevel(30); }));
    EXPECT_EQ(tanchaung_win::instance().getShowDanchuangBtn(), 2);
    // The fifth and last piece, 9204, is taken off here; its mark stays away because a falling
    // level draws no bag.
    EXPECT_FALSE(bagRedrawnBy([&] { setLevel(12); })) << "a fall is no level-up";
    EXPECT_EQ(tanchaung_win::instance().getShowDanchuangBtn(), 1) << "any later level value is compared";
    UIManager::instance().hide_window(winnames::bagWin);
    // One query each for 12, 25, 30 and the fall back to 12; the first value, 10, sent none.
    EXPECT_EQ(stateQueries(), 4u) << "the hook runs at every later level value";
    yunyingtimemodel::instance().fini();
}

// ---- hit points and attributes ----------------------------------------------------

TEST_F(HeroProps, HitPointsAndTheirMaximumRefreshTheHudAndFloatAChangedMaximum) {
    auto h = freshHero();
    // Both helpers return the label's text after the setter ran, or "-" when the setter did not
    // refresh it.
    const auto maxHp = [&](std::int64_t value) { return labelAfter("bloodTotalNum", [&] { h->setMaxHp(value); }); };
    const auto hp = [&](std::int64_t value) { return labelAfter("bloodCurNum", [&] { h->setHp(value); }); };
    EXPECT_EQ(maxHp(1000), "1000");
    EXPECT_EQ(hp(800), "800");
    // Neither the first maximum nor a change of the current hit points floats a text.
    EXPECT_TRUE(floated().empty());
    EXPECT_EQ(maxHp(1000), "-") << "an unchanged maximum refreshes nothing";
    EXPECT_TRUE(floated().empty()) << "an unchanged maximum changes nothing";
    EXPECT_EQ(maxHp(1200), "1200");
    EXPECT_EQ(maxHp(1100), "1100");
    // 1200 - 1000 = +200 and 1100 - 1200 = -100: each text is measured from the value just before
    // it, not from the first one.
    EXPECT_EQ(floated(), (std::vector<std::string>{"hp +200", "hp -100"}));
    EXPECT_EQ(TextEffect::attrs().front().colourType, TextEffect::FLOW_COLOR_TYPE_ATTR_R);
    EXPECT_EQ(h->getMaxHp(), 1100);
    // A negative value is held at 0, in the stored field as well as on the HUD.
    EXPECT_EQ(hp(-5), "0");
    EXPECT_EQ(h->getHp(), 0);
}

// Runs the same four values through seven setters, as the rule is one and only the prefix of the
// text differs.
TEST_F(HeroProps, CombatAttributesFloatTheirChangesAfterTheFirstValue) {
    auto h = freshHero();
    // The setter belongs to the hero and the getter to his stats, so one member pointer of each is
    // kept; the value must travel from one object to the other.
    struct Attr {
        const char* prefix;
        void (PlayerAvatar::*set)(std::int32_t);
        std::optional<std::int32_t> (ActorStats::*get)() const;
    };
    const std::vector<Attr> attrs = {
        {"atk", &PlayerAvatar::setAttack, &ActorStats::getAttack},
        {"def", &PlayerAvatar::setDefence, &ActorStats::getDefence},
        {"cri", &PlayerAvatar::setCriticalStrikesRate, &ActorStats::getCriticalStrikesRate},
        {"dodge", &PlayerAvatar::setDodgeRate, &ActorStats::getDodgeRate},
        {"break", &PlayerAvatar::setSunderArmorRate, &ActorStats::getSunderArmorRate},
        {"hit", &PlayerAvatar::setHit, &ActorStats::getHit},
        {"tenacity", &PlayerAvatar::setTenacity, &ActorStats::getTenacity},
    };
    for (const auto& a : attrs) {
        // The queue is shared by all attributes, so it is emptied for each; what remains after the
        // loop are the two texts of the last one.
        TextEffect::clearAll();
        ((*h).*a.set)(100);
        ((*h).*a.set)(100);
        EXPECT_TRUE(floated().empty()) << a.prefix << ": first and unchanged values are silent";
        ((*h).*a.set)(135);
        ((*h).*a.set)(123);
        const std::string p = a.prefix;
        // From 100 to 135 is +35 and from there to 123 is -12. The sign is written for a rise too.
        EXPECT_EQ(floated(), (std::vector<std::string>{p + " +35", p + " -12"}));
        EXPECT_EQ(TextEffect::attrs().front().colourType, TextEffect::FLOW_COLOR_TYPE_GREEN);
        EXPECT_EQ((h->stats().*a.get)(), 123) << a.prefix;
    }
    // The queue shows one text every 0.2 s.
    EXPECT_EQ(TextEffect::pendingAttrCount(), 2u);
    // 0.25 s passes the first 0.2 s step, and 0.45 s in all passes the second at 0.4 s, so one
    // text leaves the queue in each run.
    run(0.25f);
    EXPECT_EQ(TextEffect::pendingAttrCount(), 1u);
    run(0.2f);
    EXPECT_EQ(TextEffect::pendingAttrCount(), 0u);
}

// ---- fight value and the tower tip ------------------------------------------------

TEST_F(HeroProps, FightValueShowsItsChangeAfterTenSecondsOfPlayAndMayStartTheTowerTip) {
    // Two things hang on one setter here: the panel, which depends on the time played and the size
    // of the change, and the tower tip, which depends on a rise and the next floor's demand.
    auto h = freshHero();
    // The shipped panel layout in the fixture's layout folder.
    std::filesystem::create_directories(dir.path() / "res/ui/csd/main");
    // Without an oldRoot the layout is taken from the working directory. Overwriting is allowed
    // because the copy would otherwise fail on a file that is already there.
    std::filesystem::copy_file((oldRoot.empty() ? std::filesystem::path(".") : oldRoot) /
                                   "res/ui/csd/main/FightValuePanel.json",
                               dir.path() / "res/ui/csd/main/FightValuePanel.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Server time in seconds; it stands still at 1000 until the test moves it to 1011, past the
    // first 10 s.
    GameModel::instance().setServerTime(1000);
    auto& tower = ClimbTowerModel::instance();
    tower.setCurLevel(2);  // the next floor asks 16000 in the shipped table
    const auto fightValue = [&](std::int32_t value) {
        return labelAfter("Text_fightvalue", [&] { h->setFightValue(value); });
    };
    EXPECT_EQ(fightValue(15900), "15900") << "every value refreshes the HUD";
    EXPECT_EQ(fightValueShown(), std::nullopt);

    EXPECT_EQ(fightValue(16050), "16050");
    EXPECT_EQ(fightValueShown(), std::nullopt) << "within the first 10 s of play";
    // 16050 - 15900 = 150, and 16050 is past the 16000 the floor asks. The tip does not wait for
    // the 10 s that hold the panel back.
    ASSERT_NE(tower.getTimer(), nullptr) << "a rise of 150 reaching the next floor starts the tip";
    // Kept so that the next rise, of 250, can be shown to leave the same timer in place instead of
    // starting another.
    const auto timer = tower.getTimer();
    EXPECT_EQ(fightValue(16300), "16300");
    EXPECT_EQ(tower.getTimer(), timer) << "one tip timer at a time";

    GameModel::instance().setServerTime(1011);
    EXPECT_EQ(fightValue(16305), "16305");
    EXPECT_EQ(fightValueShown(), std::nullopt) << "a change of 5 shows nothing";
    // 16200 - 16305 = -105. The panel counts from the old value and shows the difference without a
    // sign.
    EXPECT_EQ(fightValue(16200), "16200");
    EXPECT_EQ(fightValueShown(), (std::pair<std::string, std::string>{"16305", "105"})) << "from the old value";

    // The tip period: the timer ends itself after the tip time (600 s).
    run(601.0f);
    // One second more than the tip time has run, so the timer must have ended and cleared itself.
    EXPECT_EQ(tower.getTimer(), nullptr);
    EXPECT_FALSE(tower.getHasOpenInTime());
}

// Each step makes a large rise, so the rise alone would do; it is the state of the tower that
// holds the tip back each time.
TEST_F(HeroProps, NoTowerTipBeforeTheFirstClimbOrBelowTheFloorsAsk) {
    auto h = freshHero();
    auto& tower = ClimbTowerModel::instance();
    h->setFightValue(100);
    // A rise of 4900, but no current floor has been set on the tower model.
    h->setFightValue(5000);
    EXPECT_EQ(tower.getTimer(), nullptr) << "never climbed";
    tower.setCurLevel(5);  // the next floor asks 22000
    // A rise of 16500 that still ends 500 below the 22000 asked.
    h->setFightValue(21500);
    EXPECT_EQ(tower.getTimer(), nullptr) << "below what the floor asks";
    tower.setCurLevel(12);  // the last floor
    h->setFightValue(99999);
    EXPECT_EQ(tower.getTimer(), nullptr) << "no floor after the last";
}

// ---- HUD-only setters and feature words --------------------------------------------

TEST_F(HeroProps, VipSexAndIconRefreshTheHud) {
    auto h = freshHero();
    auto vip = hudWidget<engine::ImageView>("vip");
    ASSERT_NE(vip, nullptr);
    // Another picture is loaded first, so the badge file checked below can have come only from
    // setVIP().
    vip->loadTexture("ui/common_/bg.png");
    h->setVIP(3);
    EXPECT_EQ(vip->getRenderFile(), "icon/vip1/vip3.png") << "the VIP badge follows";
    h->setSex(1);
    h->setIconID(7);
    h->reserves().setAngerValue(100);
    EXPECT_EQ(h->getVIP(), 3);
    EXPECT_EQ(h->getSex(), 1);
    EXPECT_EQ(h->getIconID(), 7);
    // The same values are read twice, from the hero above and from the HUD here, since a setter
    // could store a value without passing it on.
    EXPECT_EQ(hud().sex, 1);
    EXPECT_EQ(hud().headIcon, 7);
    EXPECT_EQ(hud().anger, 100);
}

// The first value of a word only sets the state, as there is no earlier word to compare with; a
// later one is compared bit by bit.
TEST_F(HeroProps, FeatureWordsGoToTheGatingWithThePreviousWord) {
    auto h = freshHero();
    auto& sys = GameSysModel::instance();
    SystemOpenDialog::clear();
    h->openWords().setSystemOpenL(0b0101 | 1u << SystemIDS::siWing);
    h->openWords().setSystemOpenL(0b0111 | 1u << SystemIDS::siMount);  // the mount opens, the wings close
    h->openWords().setSystemOpenL(0b0111 | 1u << SystemIDS::siMount);  // the same word again
    // The high word has its own first value: its bit 0 enables feature 32 but opens no dialog.
    h->openWords().setSystemOpenH(1);
    EXPECT_EQ(SystemOpenDialog::created(), (std::vector<int>{SystemIDS::siMount}))
        << "only a later word that sets a bit opens a feature, and only once";
    // A feature's number is its bit position counted across both words: bit 2 of the low word is 2
    // and bit 0 of the high word is 32, while bit 3 was never set.
    EXPECT_TRUE(sys.isSysEnabled(2));
    EXPECT_TRUE(sys.isSysEnabled(32));
    EXPECT_FALSE(sys.isSysEnabled(3));
    // The wings were on in the first word and missing in the second, which switches them off
    // again.
    EXPECT_FALSE(sys.isSysEnabled(SystemIDS::siWing));
}

// The dot is stored as on beforehand, so that finding it off proves that the setter ran the
// recheck.
TEST_F(HeroProps, TheRealmExperienceRechecksTheMenuDot) {
    auto h = freshHero();
    auto& dots = MenuItemModel::instance();
    dots.storeState(MenuSysNames::xianjieWin, true);  // a dot left on from before
    h->purse().setLiLian(40);
    EXPECT_EQ(h->purse().getLiLian(), 40);
    EXPECT_EQ(dots.storedState(MenuSysNames::xianjieWin), false) << "rechecked: the realm feature is not open";
}

// ---- the other players' name colours ----------------------------------------------

TEST_F(HeroProps, APkModeChangeRecoloursTheOtherPlayersAndTheSameModeOnlyTheHud) {
    auto h = freshHero();
    auto other = std::static_pointer_cast<Avatar>(actor(500, EntityConfig::TYPE_AVATAR));
    ASSERT_NE(other, nullptr);
    other->setLevel(60);
    h->setPKMode(tagFreePkMode::fpPeaceful);
    // Called by hand to give the other player a known state; the mode changes below must reach him
    // without such a call.
    other->updateNameColor();
    EXPECT_FALSE(other->canAttackPlayer());

    h->setPKMode(tagFreePkMode::fpFree);
    // Nothing but the hero's setter has run since the check before, so the change must come from
    // there.
    EXPECT_TRUE(other->canAttackPlayer()) << "the others follow the hero's mode at once";
    EXPECT_EQ(hud().pkMode, tagFreePkMode::fpFree);

    // The same mode again: only the HUD. A colour changed meanwhile stays.
    h->setPKMode(tagFreePkMode::fpPeaceful);
    EXPECT_FALSE(other->canAttackPlayer());
    h->setPKMode(tagFreePkMode::fpPeaceful);
    EXPECT_EQ(hud().pkMode, tagFreePkMode::fpPeaceful);
    EXPECT_FALSE(other->canAttackPlayer());

    // A team shared with the other player protects it.
    h->setPKMode(tagFreePkMode::fpFree);
    other->setTeamId(9);
    // Teams 9 and 3 differ, so the other player can still be attacked in free mode; once the hero
    // has 9 as well he cannot, though the mode is unchanged.
    h->setTeamId(3);
    EXPECT_TRUE(other->canAttackPlayer());
    h->setTeamId(9);
    EXPECT_FALSE(other->canAttackPlayer());
}

}  // namespace
}  // namespace heroprops
