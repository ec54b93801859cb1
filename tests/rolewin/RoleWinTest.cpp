// The character window: the attribute forms, the role rows and their gates,
// the go buttons, the deferred icon refresh of the soul blade, spirit shield
// and dragon souls, the partner requests, and the equipment layer it owns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/StandInWin.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Button.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/equip/view/EquipSuitWin.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/role/view/RoleWin.h"
#include "gamecore/systems/role/view/equip_Layer.h"
#include "tests/dragonsoul/DragonSoulWire.h"
#include "tests/rolewin/RoleFixture.h"
#include "tests/support/ScreenBox.h"

namespace rolewintest {
namespace {

// Checks the hero's own character window by setting the hero and the feature models, opening the
// window and reading its widgets. Most rows are read when the window opens, so tests set values
// first and reopen, or call an update method, to see a change. The icons of the soul blade, spirit
// shield and dragon souls wait for a deferred refresh, which needs run() to advance the frame. The
// mask here holds features of the high open word, so each id is reduced by 32 before the shift.
constexpr std::uint32_t kHigh = (1u << (SystemIDS::siZhuansheng - 32)) | (1u << (SystemIDS::siLingDun - 32)) |
                                (1u << (SystemIDS::siHunRen - 32)) | (1u << (SystemIDS::siMarry - 32));

class RoleWinTest : public RoleFixture {
protected:
    // The neighbouring features' windows the hub's buttons open, as empty
    // windows under their names: the tests see them open without those
    // features' layouts and state.
    void SetUp() override {
        RoleFixture::SetUp();
        for (const char* name : {"MarryRoleWin", "ShenBianHall", "guildWin", "guildListWin"}) {
            UIManager::instance().registerWindow<StandInWin>(name, StandInWin::kLayoutPath);
        }
    }
    // The window table's own classes come back for the next test.
    void TearDown() override {
        UIManager::instance().reset();
        RoleFixture::TearDown();
    }
    // The hero with every role row open (cultivation, advancement, rebirth, blades, partner).
    std::shared_ptr<PlayerAvatar> openHero(int level = 120) {
        // The default level 120 also passes the level gates of the dragon souls, 118, and the
        // gloves, 21.
        return hero(level, bit(SystemIDS::siXiuwei) | bit(SystemIDS::siJinjie), kHigh);
    }
    static std::shared_ptr<RoleWin> open() { return UIManager::instance().showWindowAs<RoleWin>(RoleWinView::kWindowName); }
    // Returns a reference, so callers pass names that exist under the parent.
    static engine::Widget& child(engine::Widget& parent, std::string_view name) {
        auto w = engineUIHelper::findWidgetByName<engine::Widget>(&parent, name);
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    static bool grey(engine::Widget& w) {
        // Grey is a matter of the shader program the widget draws with. Without a renderer there
        // is no such program and the answer is false, which is why tests first assert that the id
        // exists.
        const auto gray = engineUIHelper::grayProgramId();
        return gray && w.getProgram() == *gray;
    }
    // A twin at a real grade with its red flag, as its info reply and panel leave it.
    static void setTwin(int kind, int realGrade, bool red) {
        auto& model = HunRenLingDunModel::instance();
        HunRenLingDunModel::BaseInfo info;
        info.cur_grade = realGrade;
        model.SetBaseInfo(kind, info);
        model.SetHasRedPoint(kind, red);
        // The model is filled before the refresh is requested, because the refresh reads the grade
        // and the flag from it.
        HunRenLingDunModel::refreshRoleWin();
    }
    static std::string label(engine::Widget& button) {
        std::string out;
        // Looks at direct children and keeps the last Text among them; a button without one gives
        // an empty string.
        for (const auto& c : button.getChildren()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(c)) out = t->getString();
        }
        return out;
    }
};

TEST_F(RoleWinTest, AttributesShowAsIntegersAndTheThreeRatesAsShortestPercentages) {
    auto h = openHero();
    h->setAttack(1234);
    struct Case {
        std::int32_t append;
        std::int64_t critical;
        const char* appendText;
        const char* criticalText;
    };
    // The values are hundredths of a percent with trailing zeros dropped: 15000 gives 150%, 12345
    // gives 123.45% and 200 gives 2%.
    for (const Case c : {Case{150, 15000, "1.5%", "150%"}, Case{200, 12345, "2%", "123.45%"}, Case{0, 0, "0%", "0%"}}) {
        SCOPED_TRACE(c.appendText);
        h->setAttackAppend(c.append);
        h->combatValues().setCriticalStrikeDamage(c.critical);
        // Each case opens the window anew, since the rows are a snapshot taken on opening.
        auto w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(textOf(*w, "Text_more_hurt"), c.appendText);
        EXPECT_EQ(textOf(*w, "Text_baoji_hurt"), c.criticalText);
        EXPECT_EQ(textOf(*w, "Text_attack_data"), "1234");
        UIManager::instance().hide_window(RoleWinView::kWindowName);
    }
}

TEST_F(RoleWinTest, TheRoleRowsFollowTheHeroAndTheViewersGates) {
    auto h = openHero();
    h->setName("青衫客");
    // Head title 4 is 筑基初期, of which the row shows the last two characters.
    h->setHeadTitle(4);
    h->setZhuanshengLevel(2);
    auto w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textOf(*w, "Text_LV"), "120");
    EXPECT_EQ(textOf(*w, "Text_name"), "青衫客");
    EXPECT_EQ(textOf(*w, "Text_xiuwei_value"), "初期") << "the last two characters of 筑基初期";
    EXPECT_TRUE(shown(*w, "image_xiuwei"));
    EXPECT_FALSE(shown(*w, "Text_xiuwei_show"));
    EXPECT_EQ(textOf(*w, "text_feisheng_value"), "二转");
    EXPECT_EQ(textOf(*w, "text_xianjie_value"), "散仙零星") << "stored step 0 star 0";
    EXPECT_EQ(textOf(*w, "text_guild_name"), "尚未加入仙宗");
    EXPECT_EQ(textOf(*w, "text_post_name"), "请加入阵营");
    EXPECT_EQ(textOf(*w, "text_marry_name"), "暂无仙侣");
    EXPECT_TRUE(shown(*w, "Button_marry"));
    UIManager::instance().hide_window(RoleWinView::kWindowName);

    // Closed features: the go panels hide and the rows read their defaults.
    h = hero(120);
    h->setGuildCamp(2);
    // The post name depends on camp and vocation together, so both are set before opening.
    h->setCampVocation(2);
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(shown(*w, "panel_goto_1"));
    EXPECT_FALSE(shown(*w, "image_xiuwei"));
    EXPECT_FALSE(shown(*w, "panel_goto_2"));
    EXPECT_EQ(textOf(*w, "text_feisheng_value"), "剑侠客");
    EXPECT_FALSE(shown(*w, "panel_goto_3"));
    EXPECT_EQ(textOf(*w, "text_xianjie_value"), "散仙零星");
    EXPECT_EQ(textOf(*w, "text_post_name"), "魔将") << "camp 2, post row 3";
    EXPECT_FALSE(shown(*w, "Button_marry"));
    EXPECT_FALSE(shown(*w, "Button_zhuansheng"));
}

TEST_F(RoleWinTest, TheAttributeRefreshRereadsTheHeroWithoutTestingTheGatesAgain) {
    auto h = hero(120);  // cultivation and rebirth closed
    auto w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textOf(*w, "text_feisheng_value"), "剑侠客");
    h->setAttack(777);
    h->setHeadTitle(1);
    h->setZhuanshengLevel(1);
    EXPECT_EQ(textOf(*w, "Text_attack_data"), "0") << "a snapshot until the refresh";
    // Opening tests the gates, but this refresh does not. Rebirth is still closed, yet the row
    // changes from its default to 一转 because the hero's rebirth level is now 1.
    w->updateAttribute();
    EXPECT_EQ(textOf(*w, "Text_attack_data"), "777");
    EXPECT_EQ(textOf(*w, "Text_xiuwei_value"), "初期");
    EXPECT_TRUE(shown(*w, "image_xiuwei"));
    EXPECT_EQ(textOf(*w, "text_feisheng_value"), "一转");
    // Title 0 means there is no cultivation to show, so the image hides again without any gate
    // being involved.
    h->setHeadTitle(0);
    w->updateAttribute();
    EXPECT_FALSE(shown(*w, "image_xiuwei"));
}

TEST_F(RoleWinTest, TheImmortalRankTextCoversTheTableEnds) {
    openHero();
    auto w = open();
    ASSERT_NE(w, nullptr);
    struct Case {
        int step;
        int star;
        const char* text;
    };
    // Three steps in the table: the last one reached shows the step before with its star count + 1.
    for (const Case c : {Case{0, 0, "散仙零星"}, Case{1, 9, "真仙九星"}, Case{0, 10, "散仙十星"}, Case{0, 12, "散仙12星"},
                         Case{2, 4, "真仙十星"}, Case{5, 0, "真仙零星"}}) {
        SCOPED_TRACE(c.text);
        // Calling the method directly reaches steps and stars that the table itself does not
        // contain, such as step 5 or star 12.
        w->updateXianjie(c.step, c.star);
        EXPECT_EQ(textOf(*w, "text_xianjie_value"), c.text);
    }
    // The second half goes through the model: a newly opened window must read step 1, star 2 from
    // it without a call from the test.
    XianjieModel::instance().setData(XianjieModel::Data{1, 2});
    UIManager::instance().hide_window(RoleWinView::kWindowName);
    w = open();
    EXPECT_EQ(textOf(*w, "text_xianjie_value"), "真仙二星");
}

TEST_F(RoleWinTest, TheGoButtonsOfSectAndCampAnswerWithoutOne) {
    useShippedLayouts("res/ui/guild");  // the sect windows open as themselves
    openHero();
    auto w = open();
    ASSERT_NE(w, nullptr);
    tap(*w->seekWidgetByName("btn_go_5"));
    // The whole list is compared, so this also shows that opening the window raised no notice of
    // its own.
    EXPECT_EQ(notices(), (std::vector<std::string>{"请先加入阵营归属"}));
    tap(*w->seekWidgetByName("btn_go_4"));
    EXPECT_EQ(notices().back(), "系统未开启") << "no sect and the sect feature closed";
    EXPECT_FALSE(isOpen("guildListWin"));
    // This replaces the entire low word, so the sect feature is now the one open bit in it. The
    // window stays open, which shows that the gate is tested at the tap.
    sendWord("systemOpenL", bit(SystemIDS::siGuildSys));
    tap(*w->seekWidgetByName("btn_go_4"));
    EXPECT_TRUE(isOpen("guildListWin"));
}

TEST_F(RoleWinTest, SoulBladeIconsFollowTheGradeAfterOneDeferredRefresh) {
    openHero();
    struct Case {
        int grade;
        int quality;
        const char* file;
        bool grey;
        const char* label;
    };
    // Real grades: 35 is stage 12 中品, 9 stage 3 上品.
    for (const Case c : {Case{35, 2, "icon/hunrenlingdun/hunren_10.png", false, "12阶中品"},
                         Case{0, 0, "icon/hunrenlingdun/hunren_1.png", true, "未激活"},
                         Case{9, 0, "icon/hunrenlingdun/hunren_3.png", false, "3阶上品"}}) {
        SCOPED_TRACE(c.label);
        // The grade is set before opening, yet the button still shows its inactive label until the
        // deferred refresh has run.
        setTwin(HunRenLingDunModel::kHunRen, c.grade, true);
        auto w = open();
        ASSERT_NE(w, nullptr);
        auto& blade = *w->seekWidgetByName("btn_hunren");
        EXPECT_EQ(label(blade), "未激活") << "before the refresh";
        EXPECT_TRUE(w->iconRefreshPending());
        // Advancing the scene by a short step is enough to run the waiting refresh.
        run(0.05f);
        EXPECT_FALSE(w->iconRefreshPending());
        auto& icon = static_cast<engine::ImageView&>(child(blade, "icon"));
        EXPECT_EQ(icon.getRenderFile(), c.file);
        // Without this the grey check would read false for all cases, and the ungreyed ones would
        // pass without proving anything.
        ASSERT_TRUE(engineUIHelper::grayProgramId()) << "the scene draws through a renderer";
        EXPECT_EQ(grey(icon), c.grey);
        EXPECT_EQ(label(blade), c.label);
        EXPECT_TRUE(blade.getNoticeVisibleState());
        UIManager::instance().hide_window(RoleWinView::kWindowName);
    }
}

TEST_F(RoleWinTest, RefreshRequestsInOneFrameMakeOneRefreshAndDestroyCancelsIt) {
    openHero();
    auto w = open();
    ASSERT_NE(w, nullptr);
    // Repeated requests must join the one already waiting instead of queueing more.
    w->updateHunRenLingDun();
    w->updateHunRenLingDun();
    w->updateHunRenLingDun();
    EXPECT_TRUE(w->iconRefreshPending()) << "one refresh waits for the three";
    run(0.05f);
    EXPECT_FALSE(w->iconRefreshPending());

    // Changes to both twins fall into the same frame here, so one refresh has to pick up the two
    // of them.
    setTwin(HunRenLingDunModel::kHunRen, 4, false);
    setTwin(HunRenLingDunModel::kLingDun, 1, false);
    EXPECT_TRUE(w->iconRefreshPending());
    run(0.05f);
    EXPECT_FALSE(w->iconRefreshPending()) << "the soul-blade model's changes in one frame, one refresh";
    // Grade 4 is 1 x 3 + 1, the first grade of stage 2.
    EXPECT_EQ(label(*w->seekWidgetByName("btn_hunren")), "2阶下品");

    w->updateHunRenLingDun();
    UIManager::instance().hide_window(RoleWinView::kWindowName);
    // The test still holds the window through w, so the flag can be read after hiding and the
    // cancelling is tied to closing, not to the object being freed.
    EXPECT_FALSE(w->iconRefreshPending()) << "the window's end cancels it";
    // Runs a frame past the moment the refresh was due, to show that no leftover call reaches the
    // closed window.
    run(0.05f);
}

TEST_F(RoleWinTest, OpeningAsksForThePartnerDataAndRedDotsAndShowsTheirAnswers) {
    useShippedLayouts("res/ui/guild");  // the sect windows open as themselves
    openHero();
    // Frames sent while the hero was set up are dropped, so the counts below belong to the opening
    // alone.
    forget();
    auto w = open();
    ASSERT_NE(w, nullptr);
    // Exactly one request of each kind: a second one would mean that opening asks twice.
    EXPECT_EQ(sentOf(148, 7).size(), 1u);
    EXPECT_EQ(sentOf(148, 11).size(), 1u);
    MarryModel::instance().setPartnerName("碧瑶");
    MarryModel::instance().setJinHuaRedPointFlag(true);
    // The model setters are followed by explicit update calls here, whereas the sect name below
    // reaches the row without one.
    w->updateMarryName();
    w->updateMarryRedPoint();
    EXPECT_EQ(textOf(*w, "text_marry_name"), "碧瑶");
    EXPECT_TRUE(shown(*w, "Image_marry_red"));
    GuildModel::instance().setGuildName("天音寺");
    EXPECT_EQ(textOf(*w, "text_guild_name"), "天音寺");
    tap(*w->seekWidgetByName("btn_go_4"));
    // The same button opened the sect list for a hero without a sect; what decides is whether the
    // model has a sect name.
    EXPECT_TRUE(isOpen("guildWin")) << "in a sect";
    GuildModel::instance().setGuildName("");
    // An empty name counts as having left the sect, so the row returns to its default text.
    EXPECT_EQ(textOf(*w, "text_guild_name"), "尚未加入仙宗");
}

TEST_F(RoleWinTest, GatedButtonsBelowTheirOpenLevelAnswerAndOpenNothing) {
    // Level 20 is one short of the gloves' 21 and far below the 118 of the dragon souls, so both
    // buttons refuse.
    openHero(20);
    auto w = open();
    ASSERT_NE(w, nullptr);
    // The grey of the dragon-soul icon comes from the deferred refresh, so a frame has to pass
    // before it is checked.
    run(0.05f);
    auto& dragon = *w->dragonSoulButton();
    ASSERT_TRUE(engineUIHelper::grayProgramId()) << "the scene draws through a renderer";
    EXPECT_TRUE(grey(child(dragon, "Image_icom")));
    tap(dragon);
    EXPECT_EQ(notices(), (std::vector<std::string>{"龙魂套装118级开放"}));
    // A refused tap must leave the window closed as well as raise the notice.
    EXPECT_FALSE(isOpen("dragonSoulWin"));
    auto& gloves = *w->seekWidgetByName("btn_gloves");
    EXPECT_EQ(label(gloves), "未开启");
    tap(gloves);
    EXPECT_EQ(notices().back(), "无限手套21级开放");
    EXPECT_FALSE(isOpen("InfiniteGlovesWin"));
    UIManager::instance().hide_window(RoleWinView::kWindowName);

    // The hub was closed first, so the new level is read by a fresh window.
    openHero(120);
    w = open();
    EXPECT_EQ(label(*w->seekWidgetByName("btn_gloves")), "无限手套");
    tap(*w->dragonSoulButton());
    EXPECT_TRUE(isOpen("dragonSoulWin"));
    EXPECT_TRUE(isOpen(RoleWinView::kWindowName)) << "the hub stays open";
}

// The round entries along the foot of the hub each tell the player what they
// open: a label, and a picture where the entry plays no effect of its own.
TEST_F(RoleWinTest, EveryEntryOfTheFootRowShowsItsNameAndPicture) {
    openHero(120);
    auto w = open();
    ASSERT_NE(w, nullptr);
    // The pictures of the twins are set by the deferred refresh, so checking earlier would see the
    // state before it.
    run(0.05f);
    struct Entry {
        const char* button;
        const char* label;
        const char* picture;  // the child that draws the entry's picture
    };
    for (const Entry& e : {Entry{"btn_hunren", "未激活", "icon"}, Entry{"btn_lingdun", "未激活", "icon"},
                           Entry{"btn_dragonSoul", "龙魂", "Image_icom"}, Entry{"btn_gloves", "无限手套", "Image_icom"}}) {
        SCOPED_TRACE(e.button);
        auto& b = *w->seekWidgetByName(e.button);
        EXPECT_EQ(label(b), e.label);
        auto picture = engineUIHelper::findWidgetByName<engine::ImageView>(&b, e.picture);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->getRenderFile().empty()) << "an empty circle tells nothing";
        // A path alone is not enough: a name that matches no resource would still leave the circle
        // empty.
        EXPECT_TRUE(engine::ResourceFiles::exists(picture->getRenderFile())) << picture->getRenderFile();
        // The content size is that of the unscaled picture, so it is multiplied by the picture's
        // own scale before it is compared with the button.
        const auto size = picture->getContentSize() * picture->getScale();
        EXPECT_GT(size.width, 20.0f);
        // Over its round button (the feature icons fill it to its ring).
        EXPECT_LE(size.width, b.getContentSize().width + 4);
        // The four extra units leave room for a picture that reaches the button's ring.
        EXPECT_LE(size.height, b.getContentSize().height + 4);
    }
    tap(*w->dragonSoulButton());
    EXPECT_TRUE(isOpen("dragonSoulWin"));
}

TEST_F(RoleWinTest, TheSideButtonsStandClearOfTheSlotsAndTheRoleRows) {
    openHero(120);
    auto w = open();
    ASSERT_NE(w, nullptr);
    // Lets the deferred refresh finish, so the boxes are measured on the settled window.
    run(0.05f);
    using testsupport::screenBox;
    // What the side buttons must leave in view: the right column of equipment slots and the role rows' texts.
    std::vector<std::pair<std::string, engine::Rect>> others;
    for (int k = 6; k <= 10; ++k) {
        const std::string name = "Button_" + std::to_string(k);
        auto slot = w->seekWidgetByName(name);
        ASSERT_NE(slot, nullptr) << name;
        // The boxes are in screen coordinates, because the slots, the texts and the side buttons
        // may have different parents.
        others.emplace_back(name, screenBox(*slot));
    }
    auto rows = w->seekWidgetByName("Panel_roledata");
    ASSERT_NE(rows, nullptr);
    // Held in a std::function so that it can call itself. A text is kept if it is visible and not
    // empty, and the walk goes on below each child, so texts nested deeper in the panel are found
    // too.
    std::function<void(const engine::Node&)> texts = [&](const engine::Node& n) {
        for (const auto& c : n.getChildren()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(c); t && t->isVisible() && !t->getString().empty()) {
                others.emplace_back(t->getString(), screenBox(*t));
            }
            texts(*c);
        }
    };
    texts(*rows);
    for (const char* name : {"btn_fashion", "btn_xiangqian", "btn_head", "btn_qianghua"}) {
        auto button = w->seekWidgetByName(name);
        ASSERT_NE(button, nullptr) << name;
        // Each side button is compared with all collected boxes, and the stored name tells in a
        // failure which slot or text is covered.
        for (const auto& [other, r] : others) {
            EXPECT_FALSE(testsupport::covers(screenBox(*button), r)) << name << " covers " << other;
        }
    }
}

TEST_F(RoleWinTest, SiblingButtonsCloseTheHubAndOpenTheirWindow) {
    struct Case {
        const char* button;
        const char* window;
    };
    for (const Case c : {Case{"Button_marry", "MarryRoleWin"}, Case{"editNameBtn", "EditNameWin"},
                         Case{"Button_shenbian", "ShenBianHall"}}) {
        SCOPED_TRACE(c.button);
        // The low word stays zero, since the three buttons need no more than features of the high
        // word, and the mask adds the one for Button_shenbian.
        hero(150, 0, kHigh | (1u << (SystemIDS::siShenBian - 32)));
        dragonsoultest::qualifyForTheRedDot();
        // The qualifying state and list arrive before the window opens, because the dot is
        // expected right after opening with no frame run in between.
        deliver(7, 45, dragonsoultest::qualifyingList());
        auto w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->dragonSoulButton()->getNoticeVisibleState()) << "the dragon-soul dot is set on opening";
        auto b = w->seekWidgetByName(c.button);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        tap(*b);
        // These buttons replace the hub, unlike the dragon-soul button, which leaves it open.
        EXPECT_FALSE(isOpen(RoleWinView::kWindowName));
        EXPECT_TRUE(isOpen(c.window));
        // Closes the opened window so that the next case starts without it.
        UIManager::instance().hide_window(c.window);
    }
    // A closed feature's button is not shown.
    hero(100, 0, kHigh);
    auto w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->seekWidgetByName("Button_hundun")->isVisible());
    EXPECT_FALSE(w->seekWidgetByName("Button_shenbian")->isVisible());
}

TEST_F(RoleWinTest, TheWindowOwnsARegisteredEquipmentLayerInTheCharacterStatus) {
    openHero();
    // The piece is worn before opening, so slot 1 already holds the weapon when it is tapped.
    wear({piece(1, kWeapon, 2)});
    auto w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->equipLayer(), nullptr);
    // The layer registers itself as the current instance, and the window must own that same object
    // and not a second one.
    EXPECT_EQ(equip_Layer::getInstance(), w->equipLayer());
    // This status decides which buttons the layer's tooltips offer, as the tap below shows.
    EXPECT_EQ(w->equipLayer()->winType(), TipsStatus::roleWin);
    tap(*w->equipLayer()->getInstructionChild("Button_1"));
    auto tip = testsupport::shownTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->window, EquipTips::kWindowName);
    // The size is asserted first because the next check reads the first two buttons by index.
    ASSERT_GE(tip->buttons.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{tip->buttons[0], tip->buttons[1]}), (std::vector<std::string>{"强化", "镶嵌"}))
        << "the role window's buttons";
    UIManager::instance().hide_window(RoleWinView::kWindowName);
    // The instance is gone as soon as the hub closes, although w still refers to the window, so
    // code that asks for the layer afterwards gets null.
    EXPECT_EQ(equip_Layer::getInstance(), nullptr);
}

TEST_F(RoleWinTest, TheStrengthenSuitButtonShowsTheHerosOwnSuitWithTheGoToButton) {
    // The fixture's folders do not include the suit window's layouts, which the tap below needs.
    useShippedLayouts("res/ui/csd/equip");
    openHero();
    // Strengthening 12 and 30 both reach 10, so the progress is 2, but two pieces are not enough
    // for a suit and the current one reads 无.
    EquipModel::instance().setEquiInfo({piece(1, kWeapon, 0, 12), piece(2, kClothes, 0, 30)});
    auto w = open();
    ASSERT_NE(w, nullptr);
    tap(*w->seekWidgetByName("btn_qianghua"));
    auto suit =
        std::dynamic_pointer_cast<EquipSuitWin>(UIManager::instance().find_window(EquipSuitWin::kWindowName));
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->kind(), EquipSuitWin::kStrongSuit);
    EXPECT_EQ(textOf(*suit, "text_cur"), "无");
    EXPECT_EQ(textOf(*suit, "text_cur_value"), "2") << "both pieces are at 10 or above";
    // The hero can act on their own pieces, so this button shows here, while the panel of another
    // player hides it.
    EXPECT_TRUE(shown(*suit, "Button_1"));
}

}  // namespace
}  // namespace rolewintest
