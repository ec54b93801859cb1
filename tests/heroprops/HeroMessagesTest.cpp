// The hero message (0, 3), its cross-server form (0, 54) and the property
// lists (0, 6) and (0, 7), sent by the loopback game-server peer and taken by
// the client's receive path to the scene model; and the development
// server's own hero message decoded by the client.
#include <any>
#include <nlohmann/json.hpp>
#include <string>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/utils/Utils.h"
#include "engine/input/Event.h"
#include "gamecore/scene/SceneCamera.h"
#include "engine/render/Label.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "outside/HPBar.h"
#include "native/system/SystemHelpers.h"
#include "outside/XianMoModel.h"
#include "tests/heroprops/HeroPropsTest.h"
#include "tests/support/ConfirmText.h"
#include "tools/devserver/DevScene.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/BagItems.h"

namespace heroprops {
namespace {

// The value needs more than 32 bits and is not exact as a double, since doubles between 2^56 and
// 2^57 step by 16 and 77 is no multiple of that. A handle cut short or passed through a double on
// the way would therefore fail the comparisons.
constexpr std::uint64_t kHandle = (std::uint64_t{1} << 56) + 77;

// A hero message body: every row of the hero table, the value of `values`
// for the fields it names and 0 for the others, then name, time, platform.
Body heroBody(std::uint64_t handle, const std::map<std::string, std::int64_t>& values, const std::string& name,
              std::uint32_t createTime, std::int32_t platform) {
    // The rows are built apart from the header because the header carries their byte length, which
    // is known only once the name, time and platform have been added.
    Body rows;
    for (const auto& row : playerprops::kHeroRows) {
        // A key of `values` that names no row is ignored without a message, so a misspelled field
        // shows up only as a 0 in the hero.
        const auto it = values.find(std::string(row.field));
        const std::int64_t v = it == values.end() ? 0 : it->second;
        // The row's wire kind sets the width: 8 bytes for double, 4 for uint and for the rest.
        // Entries carry no width of their own, so one wrong width would shift every later field.
        if (row.wire == "double") {
            rows.u64(static_cast<std::uint64_t>(v));
        } else if (row.wire == "uint") {
            // Unsigned matters here: 4,000,000,000 fits 32 unsigned bits but lies above the signed
            // limit of 2,147,483,647.
            rows.u32(static_cast<std::uint32_t>(v));
        } else {
            rows.i32(static_cast<std::int32_t>(v));
        }
    }
    rows.str(name).u32(createTime).i32(platform);
    // The length covers the rows and the three trailing fields, not the handle or itself. It is
    // written as 16 bits, so a body above 65,535 bytes would wrap.
    return Body().u64(handle).u16(static_cast<std::uint16_t>(rows.bytes().size())).raw(rows.bytes());
}

// The level-up pill of levels 1 to 69 (the shipped offer table).
constexpr int kLevelUpPill = 50001;

// Records each hero property change while a test runs. Tests build a body with heroBody or by
// hand, deliver it, then compare the hero from the registry with the maps collected in `changes`.
class HeroMessages : public HeroProps {
protected:
    void SetUp() override {
        HeroProps::SetUp();
        // The map is copied into `changes`, so a test can read it after the event is over. The
        // assertion leaves only this callback, not the test.
        listener = CustomEventHelper::listenEvent(CustomEvent::HeroPropChange, [this](engine::EventCustom* e) {
            const auto* map = e->getUserDataAs<Value::Map>();
            ASSERT_NE(map, nullptr);
            changes.push_back(*map);
        });
    }
    void TearDown() override {
        // The listener writes into this fixture, so it goes before the base teardown, where
        // closing the HUD and resetting the models could still raise events.
        CustomEventHelper::removeAllEventListeners();
        HeroProps::TearDown();
    }

    // Shared starting values; a test that needs others copies the map and changes the copy.
    // Experience is split into 32-bit words: expH 2 and expL 7 make 2 * 4294967296 + 7 =
    // 8589934599, and the maximum is 3 * 4294967296 + 9 = 12884901897.
    const std::map<std::string, std::int64_t> kValues = {
        {"id", 321}, {"level", 20}, {"hp", 900}, {"maxHp", 1000}, {"moveSpeed", 400}, {"modelId", 2001},
        {"weaponModelId", 1002}, {"sex", 0}, {"jingjie", 3}, {"fightValue", 5000}, {"expL", 7}, {"expH", 2},
        {"maxExpL", 9}, {"maxExpH", 3}, {"noBindYuanBao", 4'000'000'000LL}, {"systemOpenL", 0b0101},
    };

    // createTime is an offset in seconds from the server clock's base, not an absolute time. The
    // name carries further parts after a backslash, which the hero's name must not show.
    void createHero(std::uint32_t createTime = 0) {
        deliver(0, 3, heroBody(kHandle, kValues, "青云子\\s1\\x", createTime, 6));
    }

    // Looked up anew on each call, and null until a hero has been created.
    std::shared_ptr<PlayerAvatar> heroNow() const { return registry().get_player_avatar(); }

    EventListenerHandle listener;
    // One map for each change event, in order of arrival, so its size also tells how many events
    // were sent.
    std::vector<Value::Map> changes;
};

TEST_F(HeroMessages, TheHeroMessageCreatesTheHeroWithEveryRowInOrder) {
    createHero(0);
    auto h = heroNow();
    ASSERT_NE(h, nullptr);
    // The wire handle is unsigned and the registry's is signed; bit 56 lies below the sign bit, so
    // the cast keeps the value.
    EXPECT_EQ(h->getHandle(), static_cast<std::int64_t>(kHandle));
    EXPECT_EQ(registry().get_player_avatar_handle(), static_cast<std::int64_t>(kHandle));
    EXPECT_EQ(h->getID(), 321);
    EXPECT_EQ(h->getLevel(), 20);
    EXPECT_EQ(h->getHp(), 900);
    EXPECT_EQ(h->getMaxHp(), 1000);
    EXPECT_EQ(h->getOldModelId(), 2001);
    EXPECT_EQ(h->getWeaponModelId(), 1002);
    EXPECT_EQ(h->getJingjie(), 3);
    EXPECT_EQ(h->getFightValue(), 5000);
    EXPECT_EQ(h->experience().getExp(), 2ULL * 4294967296ULL + 7);
    EXPECT_EQ(h->experience().getMaxExp(), 3ULL * 4294967296ULL + 9);
    EXPECT_EQ(h->purse().getNoBindYuanBao(), 4'000'000'000LL) << "a uint row arrives whole";
    EXPECT_EQ(h->openWords().getSystemOpenL(), 0b0101u);
    EXPECT_EQ(h->getName(), "青云子") << "the first part of the display name";
    EXPECT_EQ(h->reserves().getCreateTime(), 1262275200) << "create time 0 is the base";
    EXPECT_EQ(h->reserves().getCreateTime(), MINI_DATE_TIME_BASE);
    EXPECT_EQ(h->getGuildName(), "");
    EXPECT_EQ(h->getPlatformId(), 6);
    EXPECT_TRUE(h->isTicking()) << "the creation finished";
    EXPECT_EQ(Joystick::instance().getPlayer(), h) << "the stick drives the new hero, HUD or not";
    EXPECT_FALSE(h->experience().getLevelChange()) << "the creation is no level change of a later message";
    EXPECT_TRUE(GameSysModel::instance().isSysEnabled(2)) << "the first feature words count at once";
    EXPECT_TRUE(SystemOpenDialog::created().empty()) << "a hero's first words reveal nothing";
    EXPECT_TRUE(changes.empty()) << "the creation is no property change";
    EXPECT_EQ(errorBanners(0), 0u);
}

TEST_F(HeroMessages, TheCreatedHerosLevelReachesTheLevelUpPillsOffer) {
    // The pill of levels 1 to 69 in the bag; a hero made at 70 is offered it.
    useShippedLayouts("res/ui/csd/tanchuang_tips");
    // The pill has to be in the bag before the hero arrives, because the creation itself is what
    // leads to the offer.
    testsupport::holdItems(kLevelUpPill, 1);
    auto values = kValues;
    // 70 is the first level above the pill's range of 1 to 69; the shared level 20 would lie
    // inside it.
    values["level"] = 70;
    deliver(0, 3, heroBody(kHandle, values, "青云子\\s1\\x", 0, 6));
    ASSERT_NE(heroNow(), nullptr);
    // The dialog's text is read only after some frames have run.
    run(0.6f);
    const std::string offer = testsupport::confirmText();
    EXPECT_NE(offer.find("您拥有一颗69级直升丹"), std::string::npos) << offer;
}

TEST_F(HeroMessages, TheCreateTimeCountsFromTheServerClocksBase) {
    createHero(500);
    // The base is written out as a number, so a changed constant fails here as well: 1262275200 +
    // 500 = 1262275700.
    EXPECT_EQ(heroNow()->reserves().getCreateTime(), 1262275200 + 500);
}

TEST_F(HeroMessages, ACrossServerUpdateMovesTheHandleAndReappliesRowsWithoutANewName) {
    int creationFinishes = 0;
    // Registered before the hero is made, so the count includes the first creation and a second
    // one would show as 2.
    const auto listener = CustomEventHelper::listenEvent(CustomEvent::PlayerCreateFinish,
                                                         [&](engine::EventCustom*) { ++creationFinishes; });
    createHero();
    auto h = heroNow();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(creationFinishes, 1);
    constexpr std::uint64_t kNewHandle = (std::uint64_t{1} << 56) + 999;

    // Data length 0: the handle only.
    deliver(0, 54, Body().u64(kNewHandle).u16(0));
    EXPECT_EQ(heroNow(), h) << "the same hero";
    EXPECT_EQ(h->getHandle(), static_cast<std::int64_t>(kNewHandle));
    // The registry finds entities by handle, so the move has to add the new key and drop the old
    // one. Otherwise later messages for the new handle would miss the hero, or the old handle
    // would still reach it.
    EXPECT_EQ(registry().get_entity(static_cast<std::int64_t>(kNewHandle)), h);
    EXPECT_EQ(registry().get_entity(static_cast<std::int64_t>(kHandle)), nullptr);
    EXPECT_EQ(h->getLevel(), 20);

    // With rows: every row again, the name kept, no second creation finish.
    auto values = kValues;
    values["level"] = 21;
    values["fightValue"] = 6000;
    deliver(0, 54, heroBody(kNewHandle, values, "别的名字", 10, 7));
    EXPECT_EQ(h->getLevel(), 21);
    EXPECT_EQ(h->getFightValue(), 6000);
    // The message carried another name, time 10 and platform 7. Only the name is left out; the
    // other two trailing fields are applied.
    EXPECT_EQ(h->getName(), "青云子");
    EXPECT_EQ(h->getPlatformId(), 7);
    EXPECT_EQ(h->reserves().getCreateTime(), 1262275210);
    EXPECT_EQ(creationFinishes, 1) << "no second creation finish";
    EXPECT_EQ(SceneCamera::instance().getTarget(), static_cast<std::int64_t>(kNewHandle))
        << "the camera follows the hero under its new handle";
    EXPECT_EQ(errorBanners(0), 0u);
}

TEST_F(HeroMessages, AHeroListSetsRowsAndSendsTheChangeMapByName) {
    createHero();
    auto h = heroNow();
    // Index 0 with an int32 value is the first row, "id".
    deliver(0, 7,
            Body()
                .u8(4)
                .u8(0)
                .i32(555)
                .u8(heroIndex("skillPoint"))
                .i32(12)
                .u8(heroIndex("noBindYuanBao"))
                .u32(4'000'000'010U)
                .u8(heroIndex("fightValue"))
                .u64(std::uint64_t{1} << 40));
    // An entry is a one-byte index, the row number less one, followed by a value as wide as that
    // row's wire kind: 4 bytes for the first three entries here and 8 for fightValue.
    EXPECT_EQ(h->getID(), 555);
    EXPECT_EQ(h->reserves().getSkillPoint(), 12);
    EXPECT_EQ(h->getFightValue(), std::int64_t{1} << 40);
    ASSERT_EQ(changes.size(), 1u);
    // This refers into `changes`, and a further event may move the vector's elements, so it must
    // not be read after the next list is delivered.
    const Value::Map& m = changes[0];
    EXPECT_EQ(m.size(), 4u);
    EXPECT_EQ(m.at("id").asInt64(), 555);
    EXPECT_EQ(m.at("skillPoint").asInt64(), 12) << "the hero table's name";
    EXPECT_EQ(m.at("noBindYuanBao").asInt64(), 4'000'000'010LL);
    EXPECT_EQ(m.at("fightValue").asUInt64(), std::uint64_t{1} << 40);

    // A level in a list is a level change until the list ends.
    deliver(0, 7, Body().u8(1).u8(heroIndex("level")).i32(22));
    EXPECT_EQ(h->getLevel(), 22);
    EXPECT_FALSE(h->experience().getLevelChange());
}

TEST_F(HeroMessages, AListStopsAtAnIndexWithoutARowAndKeepsWhatItApplied) {
    createHero();
    auto h = heroNow();
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    deliver(0, 7, Body().u8(3).u8(heroIndex("level")).i32(30).u8(250).i32(1).u8(heroIndex("hp")).i32(5));
    EXPECT_EQ(h->getLevel(), 30);
    // An entry does not state its length, so without a row the reader cannot tell where the next
    // entry starts. The hp entry behind index 250 is well formed but out of reach.
    EXPECT_EQ(h->getHp(), 900) << "read no further than the unknown index";
    // The change event still goes out for a list cut short, holding just the level that was
    // applied before the stop.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].size(), 1u);
    EXPECT_TRUE(changes[0].contains("level"));
    EXPECT_TRUE(log.contains("property index 250 has no row")) << log.text();
    EXPECT_FALSE(h->experience().getLevelChange());
    EXPECT_EQ(errorBanners(0), 0u);
}

TEST_F(HeroMessages, AListPromisingMoreEntriesThanItHoldsIsReadAsFarAsItGoes) {
    createHero();
    auto h = heroNow();
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    // Five entries promised, one and a half present.
    deliver(0, 7, Body().u8(5).u8(heroIndex("level")).i32(31).u8(heroIndex("hp")).u16(7));
    EXPECT_EQ(h->getLevel(), 31);
    // The hp entry has its index but only 2 of its 4 value bytes, so nothing of it is applied:
    // neither 7 nor a partly read number.
    EXPECT_EQ(h->getHp(), 900);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].size(), 1u);
    EXPECT_TRUE(log.contains("ends inside its entry")) << log.text();
    EXPECT_EQ(errorBanners(0), 0u) << "no read past the end";

    // The count alone.
    deliver(0, 7, Body().u8(2));
    // A list that yields no entry still sends its event, so listeners must cope with an empty map.
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[1].empty());
    EXPECT_EQ(errorBanners(0), 0u);
}

TEST_F(HeroMessages, AHeroListBeforeTheHeroAndAnEntityListForAnUnknownHandleChangeNothing) {
    // (0, 7) names no handle because it is meant for the hero; (0, 6) below starts with the handle
    // of its entity.
    deliver(0, 7, Body().u8(1).u8(0).i32(5));
    EXPECT_EQ(heroNow(), nullptr);
    EXPECT_TRUE(changes.empty());
    deliver(0, 6, Body().u64(12345).u8(1).u8(0).i32(5));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(errorBanners(0), 0u);
}

TEST_F(HeroMessages, EntityListsUseTheTableOfTheEntitysKind) {
    createHero();
    // The static cast is valid only because the actor is made with the avatar type; nothing checks
    // it at run time.
    auto other = std::static_pointer_cast<Avatar>(actor(500, EntityConfig::TYPE_AVATAR));
    auto monster = actor(600, EntityConfig::TYPE_MONSTER);
    deliver(0, 6,
            Body().u64(500).u8(2).u8(playerIndex("level")).i32(44).u8(playerIndex("weaponModelId")).i32(1002));
    EXPECT_EQ(other->getLevel(), 44);
    EXPECT_EQ(other->getWeaponModelId(), 1002);
    deliver(0, 6, Body().u64(600).u8(1).u8(6).i32(9));
    EXPECT_EQ(monster->getLevel(), 9) << "row 7 of the entity table";
    // The hero by handle takes the hero's table and tells its listeners.
    deliver(0, 6, Body().u64(kHandle).u8(1).u8(heroIndex("bindYuanBao")).u32(66));
    EXPECT_EQ(heroNow()->purse().getBindYuanBao(), 66);
    // Three lists were delivered but only the hero's raised the event; those of the other player
    // and the monster did not.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].contains("bindYuanBao"));
}

TEST_F(HeroMessages, ACampChangeInAnImmortalDemonFightDungeonShowsTheCampAfterTheName) {
    createHero();
    // Two dungeon ids count as this kind of fight, 88 and 89, and both are tried below; place 0 is
    // neither.
    XianMoModel::instance().setfightFBid(88);
    XianMoModel::instance().setQuestfightFBid(89);
    // In each place entered, a passer-by appears and the server changes its camp.
    const auto camp = [&](int fuben, int value) {
        testsupport::enterScene(fuben);
        auto other = actor(500, EntityConfig::TYPE_AVATAR);
        other->initName();
        other->setName("路人");
        deliver(0, 6, Body().u64(500).u8(1).u8(playerIndex("fubenCamp")).i32(value));
        // The label is read because the camp belongs to the text on show: 1 adds 仙 and 2 adds 魔.
        return other->getNameLabel()->getString();
    };
    EXPECT_EQ(camp(88, 1), "路人【仙】");
    EXPECT_EQ(camp(89, 2), "路人【魔】");
    EXPECT_EQ(camp(0, 1), "路人") << "elsewhere the name is not shown again";
}

TEST_F(HeroMessages, TheDevelopmentServersHeroMessageBecomesAHeroWithItsValues) {
    devserver::HeroLook look;
    look.roleId = 4242;
    look.name = "月华仙";
    look.sex = 1;
    look.job = 2;
    look.level = 1;
    look.exp = 100;
    look.createTime = 1000;
    const native::Frame frame = devserver::heroAppearance(kHandle, look);
    deliver(frame.systemId, frame.subId, frame.body);
    auto h = heroNow();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(errorBanners(0), 0u);
    // Most expected values come from the server's own table, so they follow it when it changes.
    // The plain numbers for experience, 100 of 500, do not and have to be kept in step by hand.
    const auto values = devserver::heroValues(look);
    EXPECT_EQ(h->getID(), 4242);
    EXPECT_EQ(h->getName(), "月华仙");
    EXPECT_EQ(h->getSex(), 1);
    EXPECT_EQ(h->getOldModelId(), devserver::kFemaleBody);
    EXPECT_EQ(h->getWeaponModelId(), devserver::kHeroWeapon);
    EXPECT_EQ(h->getLevel(), 1);
    EXPECT_EQ(h->getHp(), devserver::kHeroHp);
    EXPECT_EQ(h->getMaxHp(), devserver::kHeroHp);
    EXPECT_EQ(h->purse().getNoBindYuanBao(), values.at("noBindYuanBao"));
    EXPECT_EQ(h->purse().getBindCoin(), values.at("bindCoin"));
    EXPECT_EQ(h->experience().getExp(), static_cast<std::uint64_t>(values.at("expH") << 32) + values.at("expL"));
    // An ordinary role's experience fits the low words.
    EXPECT_EQ(h->experience().getExp(), 100ULL);
    EXPECT_EQ(h->experience().getMaxExp(), 500ULL);
    EXPECT_EQ(h->openWords().getSystemOpenL(), static_cast<std::uint32_t>(values.at("systemOpenL")));
    EXPECT_EQ(h->cells().getBagGridCountEquip(), values.at("bagGridCount_equip"));
    EXPECT_EQ(h->reserves().getCreateTime(), MINI_DATE_TIME_BASE + 1000);
    EXPECT_EQ(h->getPlatformId(), devserver::kPlatformId);
    EXPECT_TRUE(h->isTicking());
    // It stands at the entry point, converted to layer pixels.
    const auto pos = h->getPos();
    ASSERT_TRUE(pos.has_value());
    // The spawn point is in map coordinates, so the expected position goes through the scene
    // manager's own conversion.
    const auto expected = SceneManager::instance().mapPosToGLPos(devserver::kSpawnX, devserver::kSpawnY);
    EXPECT_FLOAT_EQ(pos->x, expected.x);
    EXPECT_FLOAT_EQ(pos->y, expected.y);
}

}  // namespace
}  // namespace heroprops

namespace heroprops {
namespace {

TEST_F(HeroMessages, AHeroMessageEndingEarlyIsOneFailedMessageAndPlayGoesOn) {
    // The handle, a data length, and only the first row.
    deliver(0, 3, Body().u64(kHandle).u16(200).u32(321));
    // The header promises 200 bytes and 4 follow, so reading fails at the second row. That costs
    // one banner for the whole message, not one for each missing row.
    EXPECT_EQ(errorBanners(0), 1u);
    auto h = heroNow();
    ASSERT_NE(h, nullptr) << "created before the rows";
    EXPECT_EQ(h->getID(), 321) << "the rows read stay set";
    EXPECT_FALSE(h->isTicking()) << "the creation did not finish";
    // The next message is handled as usual.
    deliver(0, 7, Body().u8(1).u8(heroIndex("level")).i32(8));
    // The unfinished hero stays registered and still takes property lists.
    EXPECT_EQ(h->getLevel(), 8);
}

TEST_F(HeroMessages, TheRoleReportReadsTheHerosOwnValues) {
    createHero(100);
    auto h = heroNow();
    h->setGuildId(77);
    const auto json = LoginModel::instance().roleReportJson("YR_exit_game", std::nullopt, "");
    // Has to stop the test when empty, because the next line dereferences it.
    ASSERT_TRUE(json.has_value());
    const auto report = nlohmann::json::parse(*json);
    // The report gives the absolute time: 1262275200 + 100.
    EXPECT_EQ(report.at("createTime"), 1262275300);
    EXPECT_EQ(report.at("partyId"), 77);
    EXPECT_EQ(report.at("role_yuanbao"), 4'000'000'000LL);
    EXPECT_EQ(report.at("role_fight"), 5000);
}

TEST_F(HeroMessages, TheHeadBarShowsTheNewHitPoints) {
    auto h = heroFigure();
    run(0.1f);
    // The bar is looked for only after the hero has run for a moment, and is asserted because the
    // lines below go through it.
    ASSERT_NE(h->getHpBar(), nullptr);
    deliver(0, 6, Body().u64(static_cast<std::uint64_t>(kHeroHandle)).u8(1).u8(heroIndex("hp")).i32(400));
    EXPECT_EQ(h->getHp(), 400);
    EXPECT_EQ(h->getHpBar()->getHp(), 400);
    // Only hp was sent, so the bar must keep its maximum.
    EXPECT_EQ(h->getHpBar()->getMaxHp(), 1000);
}

}  // namespace
}  // namespace heroprops

namespace heroprops {
namespace {

// The creation's level is no level change: the first list's experience gain
// is the plain difference, not one across a level-up.
TEST_F(HeroMessages, TheFirstExperienceChangeAfterTheCreationIsThePlainDifference) {
    createHero();
    // Drops any text floated during the creation, so the list compared below holds this one gain.
    TextEffect::clearAll();
    // The low word goes from 7 to 107 while the high word is sent again as 2, so the gain is 100.
    // Both words arrive in one list and must give one text, not two.
    deliver(0, 7, Body().u8(2).u8(heroIndex("expL")).u32(107).u8(heroIndex("expH")).u32(2));
    EXPECT_EQ(floated(), (std::vector<std::string>{"exp +100"}));
}

}  // namespace
}  // namespace heroprops
