// The god-equipment hall and its four slot pages over the shipped layouts
// and tables: the gated tabs and the pages made once, the column of worn
// pieces, each page's detail drawn from the records the loopback game-server
// peer sends, and the requests the buttons send, read byte for byte there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/FumoLayer.h"
#include "gamecore/systems/godequip/view/GodEquipHallWin.h"
#include "gamecore/systems/godequip/view/GodEquipPageFactory.h"
#include "gamecore/systems/godequip/view/HuancaiLayer.h"
#include "gamecore/systems/godequip/view/RongHunLayer.h"
#include "gamecore/systems/godequip/view/XuanJingLayer.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/linkrouter/LinkRouterFixture.h"
#include "tests/support/TipReader.h"
#include "tests/support/BagItems.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;
using Strings = std::vector<std::string>;

// Templates of the shipped item pages: level 210 (stage 10) and 110 (stage 5).
constexpr int kStage10 = 1000;  // 天罡剑 ... 天罡靴, slot types 1..10
// Stage 5 is below the sixth stage that the column asks for, so these pieces are greyed even at
// quality 4.
constexpr int kStage5 = 500;    // 流光剑 ... 流光靴

// Worn pieces and held items are put straight into the models, while records arrive as messages
// from the peer. A page redraws on certain messages or when updateView() is called, so the order
// of these steps matters in the tests.
class HallPages : public linktest::LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        useShippedLayouts("res/ui/godequip");
        // The item tooltips the pages' slots open.
        for (const char* folder : {"res/ui/bag", "res/ui/csd/bag"}) {
            // A folder that the base fixture has already put in place is not set up a second time.
            if (!std::filesystem::exists(dir.path() / folder)) useShippedLayouts(folder);
        }
        clearState();
        hero();
    }
    // The windows go first, so that no open page is left drawing from models that are being
    // emptied.
    void TearDown() override {
        UIManager::instance().reset();
        clearState();
        LinkTest::TearDown();
    }
    // These models are singletons. A piece, record or item left in them would change which entry
    // the next test finds selected and what its buttons allow.
    static void clearState() {
        GodEquipModel::instance().reset();
        EquipModel::instance().getEquiInfo().clear();
        ItemModel::instance().clear();
        TipsModel::instance().fini();
    }

    // Wears the template of the slot type from the base id with that quality.
    static void wear(int slotType, int base = kStage10, int colorLv = 4) {
        auto piece = std::make_shared<UserItem>();
        // The series is 9000 plus the slot type, which lets a test recognise a piece later: the
        // piece in slot type 7 is 9007.
        piece->series = 9000 + slotType;
        // Slot types count from 1 and the templates follow one another from the base, so slot type
        // 3 on base 1000 is template 1002.
        piece->itemId = static_cast<std::uint16_t>(base + slotType - 1);
        piece->colorLv = static_cast<std::uint8_t>(colorLv);
        // The piece is appended without any message, so a hall that is already open is not told
        // about it.
        EquipModel::instance().getEquiInfo().push_back(piece);
    }
    static void wearAll() {
        for (int type = 1; type <= 10; ++type) wear(type);
    }

    std::shared_ptr<GodEquipHallWin> openHall() {
        return UIManager::instance().showWindowAs<GodEquipHallWin>(::GodEquipHall::kWindowName);
    }
    template <class Page>
    Page* openPage(int tab) {
        // The local pointer to the hall ends with this function, yet the page returned stays
        // usable because the window manager keeps the hall. The pointer is valid until that window
        // is hidden.
        auto hall = openHall();
        if (!hall) return nullptr;
        hall->changeMode(tab);
        // The cast gives null when the tab shows another page class or no page, which the callers
        // check before going on.
        return dynamic_cast<Page*>(hall->getCurrentLayer());
    }

    // (7, 48) and (7, 50) lists; (7, 53) and (7, 66) lists.
    void enchant(const std::vector<GodEquipModel::FumoInfo>& records) {
        // A count byte comes first, then for each record the position as a byte and the level and
        // experience as 16-bit values. Positions count from 0 here, so slot type 7 is position 6.
        Body b;
        b.i8(static_cast<std::int8_t>(records.size()));
        for (const auto& r : records) {
            b.i8(static_cast<std::int8_t>(r.pos)).i16(static_cast<std::int16_t>(r.fumoLv)).i16(static_cast<std::int16_t>(r.exp));
        }
        deliver(7, 48, b);
    }
    // This list has the same zero-based positions as the enchant list, but each record is just two
    // bytes, the position and the stars.
    void stars(const std::vector<GodEquipModel::HuancaiInfo>& records) {
        Body b;
        b.i8(static_cast<std::int8_t>(records.size()));
        for (const auto& r : records) b.i8(static_cast<std::int8_t>(r.pos)).u8(static_cast<std::uint8_t>(r.star));
        deliver(7, 50, b);
    }
    // These records are keyed by slot type from 1, unlike the two lists above: the weapon is 1
    // here and 0 there. The level takes 32 bits.
    void soulFusion(const std::vector<GodEquipModel::RongHunInfo>& records) {
        Body b;
        b.u8(static_cast<std::uint8_t>(records.size()));
        for (const auto& r : records) b.u8(static_cast<std::uint8_t>(r.type)).i32(r.level);
        deliver(7, 53, b);
    }
    // The list holds one record, whose position is the slot type, so the clothes are 2. The stones
    // follow with their own count, each with a hole number and an item id, where id 0 is an empty
    // hole.
    void xuanjing(int pos, int level, const std::vector<GodEquipModel::Stone>& stones = {}) {
        Body b;
        b.i8(1).i8(static_cast<std::int8_t>(pos)).i16(static_cast<std::int16_t>(level));
        b.i8(static_cast<std::int8_t>(stones.size()));
        for (const auto& s : stones) b.i8(static_cast<std::int8_t>(s.index)).i32(s.id);
        deliver(7, 66, b);
    }

    // A name that is not found gives a marker text, so the comparison fails with the name in its
    // message and cannot be mistaken for an empty text.
    static std::string text(const GodEquipSlotPage& page, const std::string& name) {
        auto t = page.find<engine::Text>(name);
        return t ? t->getString() : "<no " + name + ">";
    }
    // A widget that is not found counts as hidden.
    static bool shown(const GodEquipSlotPage& page, const std::string& name) {
        auto w = page.find(name);
        return w && w->isVisible();
    }
    static std::string picture(const GodEquipSlotPage& page, const std::string& name) {
        auto i = page.find<engine::ImageView>(name);
        return i ? i->getRenderFile() : "<no " + name + ">";
    }
    // Gives the slot types from the top of the column down, so a comparison checks the order as
    // well as the content.
    static std::vector<int> columnTypes(const GodEquipSlotPage& page) {
        std::vector<int> out;
        for (const auto& e : page.column().entries()) out.push_back(e->slot.slotType);
        return out;
    }
    // A touch that begins on the widget (selection happens on touch-down).
    static void touchDown(engine::Widget& target) {
        // The touch is aimed at the widget's centre in world coordinates and handed to it
        // directly. No end of touch follows, so a selection seen afterwards was made on touch-down
        // and not by a click.
        const engine::Size size = target.getContentSize();
        const engine::Vec2 at = target.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        engine::Touch touch(1, 77, at);
        engine::EventTouch began(engine::EventTouch::EventCode::Began, {&touch});
        target.onTouchBegan(&touch, &began);
    }
};

// ---- hall ----

TEST_F(HallPages, TabsAreGatedAndPagesAreMadeOnceAndKept) {
    sendLevel(100);  // soul fusion (130), xuanjing (133) and chaos cards (145) closed
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->selectedTab(), 2) << "soul fusion closed: the enchant tab";
    auto* fumo = hall->getCurrentLayer();
    ASSERT_NE(fumo, nullptr);
    EXPECT_EQ(fumo->pageClass(), "FumoLayer");
    EXPECT_EQ(sentSubs(7), std::vector<int>{}) << "the enchant page asks for nothing";

    // A closed tab gives a notice and changes nothing else: the page, the selected tab and the
    // stored pages stay as they were, and no page is made for tab 4.
    tap(*hall, "Button_tab4");
    EXPECT_EQ(notices(), Strings{"系统未开启"});
    EXPECT_EQ(hall->getCurrentLayer(), fumo);
    EXPECT_EQ(hall->selectedTab(), 2);
    EXPECT_EQ(hall->getLayerByIndex(4), nullptr);

    tap(*hall, "Button_tab3");
    ASSERT_NE(hall->getCurrentLayer(), nullptr);
    EXPECT_EQ(hall->getCurrentLayer()->pageClass(), "HuancaiLayer");
    EXPECT_FALSE(fumo->getView()->isVisible()) << "hidden, not destroyed";
    tap(*hall, "Button_tab2");
    EXPECT_EQ(hall->getCurrentLayer(), fumo) << "the same page object";
    EXPECT_TRUE(fumo->getView()->isVisible());
    tap(*hall, "Button_tab2");
    EXPECT_EQ(hall->getCurrentLayer(), fumo) << "the shown tab again hides and shows its page";

    // Numbers without a row, or a page class not built: no page current.
    hall->changeMode(9);
    // The index moves to 9 even though no page belongs to it, so the index and the current page
    // have to be read separately.
    EXPECT_EQ(hall->getCurrentLayer(), nullptr);
    EXPECT_EQ(hall->currentIndex(), 9);
    // A valid number afterwards brings a page back, so having no current page is not a lasting
    // state.
    hall->changeMode(3);
    EXPECT_NE(hall->getCurrentLayer(), nullptr);

    UIManager::instance().hide_window(::GodEquipHall::kWindowName);
    EXPECT_EQ(UIManager::instance().find_window(::GodEquipHall::kWindowName), nullptr);

    // What was sent so far is dropped, so the comparison at the end sees just the requests of the
    // new hall.
    forget();
    // Level 133 is above the 130 that soul fusion needs, and a new hall chooses the first tab that
    // is open.
    sendLevel(133);
    hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->selectedTab(), 1) << "soul fusion open: its tab first";
    ASSERT_NE(hall->getCurrentLayer(), nullptr);
    EXPECT_EQ(hall->getCurrentLayer()->pageClass(), "RongHunLayer");
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{7, 53, {}}})) << "one list request per creation";
}

TEST_F(HallPages, TheXuanjingLinkOpensTabFourAfterTheFirstOpenTab) {
    sendLevel(133);
    // The frames sent during set-up are dropped, because the test compares the whole list of
    // requests.
    forget();
    EXPECT_TRUE(HyperLink::gotoLink(HyperLinkIds::xuanjing));
    auto hall = std::dynamic_pointer_cast<GodEquipHallWin>(
        UIManager::instance().find_window(::GodEquipHall::kWindowName));
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->selectedTab(), 4);
    ASSERT_NE(hall->getCurrentLayer(), nullptr);
    EXPECT_EQ(hall->getCurrentLayer()->pageClass(), "XuanJingLayer");
    EXPECT_NE(hall->getLayerByIndex(1), nullptr) << "construction opened the first open tab";
    // The order shows the path: construction opens tab 1, whose page asks for the soul-fusion list
    // with (7, 53), and then the link moves to tab 4, whose page asks with (7, 66).
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{7, 53, {}}, {7, 66, {}}}));
}

TEST_F(HallPages, EveryPageClassHasALineAndTheChaosCardPageComesWithItsFeature) {
    EXPECT_EQ(GodEquipPageFactory::names(),
              (std::vector<std::string_view>{"RongHunLayer", "FumoLayer", "HuancaiLayer", "XuanJingLayer",
                                             "EquipHundunCardLayer"}));
    // Each tab names its page class as text, so a misspelt name would not fail to compile; this
    // loop finds it.
    for (const auto& tab : GodEquipHallWin::menuList()) {
        EXPECT_NE(std::find(GodEquipPageFactory::names().begin(), GodEquipPageFactory::names().end(), tab.layer),
                  GodEquipPageFactory::names().end())
            << tab.layer;
    }
    EXPECT_EQ(GodEquipPageFactory::create("NoSuchLayer"), nullptr);
}

// ---- column ----

TEST_F(HallPages, EligiblePiecesComeFirstAndGreyedEntriesTakeNoTouch) {
    // The order of wearing is mixed on purpose: two eligible pieces, then two that fail, one by
    // its stage and one by its quality.
    wear(3);
    wear(7);
    wear(1, kStage5);   // quality 4 but stage 5: greyed
    wear(2, kStage10, 3);  // stage 10 but purple: greyed
    auto* page = openPage<FumoLayer>(2);
    ASSERT_NE(page, nullptr);
    // The eligible slot types 3 and 7 lead. The remaining ones follow in slot order, and worn
    // pieces that fail stand among empty slots with no difference in rank.
    EXPECT_EQ(columnTypes(*page), (std::vector<int>{3, 7, 1, 2, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(page->currentPosition(), 2) << "the first entry, slot type 3, at position 2";

    const auto& entries = page->column().entries();
    EXPECT_EQ(entries[0]->name->getString(), "传说·天罡盔");
    EXPECT_TRUE(entries[0]->highlight->isVisible());
    const auto& greyed = *entries[2];
    EXPECT_FALSE(greyed.eligible());
    EXPECT_EQ(greyed.name->getString(), "未获得六阶以上");
    EXPECT_EQ(greyed.desc->getString(), "橙装");
    EXPECT_EQ(greyed.placeholder->getRenderFile(), "icon/upQuality/1.jpg");
    touchDown(*greyed.view);
    EXPECT_EQ(page->currentPosition(), 2) << "a greyed entry is not selectable";

    // The second entry holds slot type 7, and the page counts positions from 0, so position 6 is
    // expected.
    touchDown(*entries[1]->view);
    EXPECT_EQ(page->currentPosition(), 6) << "touch-down selects slot type 7";
    EXPECT_TRUE(entries[1]->highlight->isVisible());
    EXPECT_FALSE(entries[0]->highlight->isVisible());

    // A piece put on later changes nothing until a new hall; the texts refresh in place.
    wear(5);
    // The record is for position 6, which is slot type 7 and so the second entry. The first entry,
    // at position 2, has no record and hides its line.
    enchant({{6, 3, 0}});
    EXPECT_EQ(columnTypes(*page), (std::vector<int>{3, 7, 1, 2, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(entries[1]->desc->getString(), "1阶3段");
    EXPECT_FALSE(entries[0]->desc->isVisible()) << "no record: no line";
    EXPECT_EQ(page->currentPosition(), 6);

    // The item slot of an entry selects it on touch-down too, and its tap opens the piece's tooltip.
    touchDown(*entries[0]->bagSlot.area);
    EXPECT_EQ(page->currentPosition(), 2);
    // A full tap begins with a touch-down, so it first selects the entry and then, on release,
    // opens the tooltip.
    tap(*entries[1]->bagSlot.area);
    EXPECT_EQ(page->currentPosition(), 6);
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->series, 9007);
}

TEST_F(HallPages, NoEligiblePieceSelectsNothingAndTheButtonsSendNothing) {
    wear(1, kStage5);
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    for (int tab = 1; tab <= 4; ++tab) {
        // The pages are switched by number directly, without going through the tab buttons and
        // their level check.
        hall->changeMode(tab);
        auto* page = dynamic_cast<GodEquipSlotPage*>(hall->getCurrentLayer());
        ASSERT_NE(page, nullptr) << tab;
        // With no eligible piece the position holds no value, which differs from position 0, the
        // weapon.
        EXPECT_FALSE(page->currentPosition()) << tab;
        EXPECT_FALSE(page->column().entries().front()->eligible()) << tab;
    }
    auto* fumo = dynamic_cast<FumoLayer*>(hall->getLayerByIndex(2));
    EXPECT_EQ(text(*fumo, "Text_curLv"), "");
    EXPECT_FALSE(fumo->find("Button_fumo")->isEnabled());
    // Creating the pages has sent their list requests, and these must not be counted below.
    forget();
    // The handlers are called directly because a disabled button would not pass a click on. This
    // shows that each handler itself does nothing without a selection.
    fumo->onFumoClick();
    dynamic_cast<HuancaiLayer*>(hall->getLayerByIndex(3))->onConfirm();
    dynamic_cast<RongHunLayer*>(hall->getLayerByIndex(1))->onConfirm();
    dynamic_cast<XuanJingLayer*>(hall->getLayerByIndex(4))->onHoleClick(1);
    EXPECT_TRUE(capture->sent().empty());
}

// ---- enchant ----

TEST_F(HallPages, EnchantDetailFromLevelZeroToTheTop) {
    wearAll();
    // The record arrives before the page exists and is kept in the model, so the page can draw it
    // as soon as it opens.
    enchant({{0, 0, 0}});
    auto* page = openPage<FumoLayer>(2);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->currentPosition(), 0);
    // A record at level 0 is a valid state, shown as not activated. The button is enabled and
    // offers the first step.
    EXPECT_EQ(text(*page, "Text_curLv"), "未激活");
    EXPECT_EQ(text(*page, "Text_nextLv"), "1阶1段");
    EXPECT_EQ(page->find<engine::Button>("Button_fumo")->getTitleText(), "激活");
    EXPECT_TRUE(page->find("Button_fumo")->isEnabled());
    EXPECT_EQ(text(*page, "Text_attrValue1"), "0") << "0 has no sign";
    EXPECT_EQ(text(*page, "Text_nextValue1"), "+3340");
    EXPECT_EQ(text(*page, "Text_nextName1"), "生命");
    EXPECT_FLOAT_EQ(page->gaugePercent(), 0.0f);
    EXPECT_FALSE(page->glowShown());
    // The text shows held over needed: none in the bag, one required.
    EXPECT_EQ(text(*page, "Text_materialCount"), "0/1");

    enchant({{0, 1, 5}});
    // What was promised as the next value at level 0 is the current value at level 1.
    EXPECT_EQ(text(*page, "Text_attrValue1"), "+3340");
    EXPECT_EQ(page->find<engine::Button>("Button_fumo")->getTitleText(), "附魔");
    // A full level fills half the ring, so 5 of 10 experience is half of 50 percent.
    EXPECT_FLOAT_EQ(page->gaugePercent(), 25.0f) << "5 of 10, the half ring a full level";
    EXPECT_TRUE(page->glowShown());

    // This message carries the result for one position. Each stage has 12 steps, so level 12 is
    // the last step of stage 1 and level 13 starts stage 2.
    deliver(7, 49, Body().i8(0).i16(12).i16(0));
    EXPECT_EQ(text(*page, "Text_curLv"), "1阶12段");
    EXPECT_EQ(text(*page, "Text_nextLv"), "2阶1段");
    EXPECT_FALSE(page->glowShown());

    // Level 24 is step 12 of stage 2 and the last row of the table, so there is no next row to
    // read and the next column shows dashes.
    deliver(7, 49, Body().i8(0).i16(24).i16(0));
    EXPECT_EQ(text(*page, "Text_nextLv"), "已满阶");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(text(*page, "Text_nextName" + std::to_string(i)), "---");
        EXPECT_EQ(text(*page, "Text_nextValue" + std::to_string(i)), "---");
    }
    EXPECT_FALSE(page->find("Button_fumo")->isEnabled());
    EXPECT_EQ(page->find<engine::Button>("Button_fumo")->getTitleText(), "已满阶");
    // The experience is 0, but at the top the gauge stands at its full half ring and the glow is
    // lit.
    EXPECT_FLOAT_EQ(page->gaugePercent(), 50.0f);
    EXPECT_TRUE(page->glowShown());
    EXPECT_EQ(text(*page, "Text_materialCount"), "0/1") << "the last row's material still shows";

    // Past the table's last level: the last row's top view.
    deliver(7, 49, Body().i8(0).i16(30).i16(0));
    EXPECT_EQ(text(*page, "Text_nextLv"), "已满阶");
    EXPECT_TRUE(shown(*page, "Panel_attr1"));
}

TEST_F(HallPages, EnchantSendsWithoutMaterialAndOnlyItsListsRefreshIt) {
    wearAll();
    enchant({{0, 2, 0}, {1, 1, 0}});
    auto* page = openPage<FumoLayer>(2);
    ASSERT_NE(page, nullptr);
    forget();
    tap(*page->find("Button_fumo"));
    // The body is the position alone. The page does not stop the request when the bag lacks the
    // material.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{7, 49, Body().i8(0)}})) << "too little material still sends";

    // Filling the bag does not redraw the page, so the old count of 0 remains visible until a
    // message the page listens to arrives. That is how the next two messages can be told apart.
    testsupport::holdItems(39008, 3);
    soulFusion({{1, 4}});
    EXPECT_EQ(text(*page, "Text_materialCount"), "0/1") << "(7, 53) leaves the enchant page";
    stars({{0, 1}});
    EXPECT_EQ(text(*page, "Text_materialCount"), "3/1") << "(7, 50) redraws it";
}

TEST_F(HallPages, EnchantSuitsShowWhetherEveryPositionReachesTheLevel) {
    wearAll();
    std::vector<GodEquipModel::FumoInfo> records;
    // Nine positions are at level 6 and position 4 is at level 5, so a single one holds the suit
    // back.
    for (int pos = 0; pos < 10; ++pos) records.push_back({pos, pos == 4 ? 5 : 6, 0});
    enchant(records);
    auto* page = openPage<FumoLayer>(2);
    ASSERT_NE(page, nullptr);
    // The entry is looked up again at each call, so the text is right even if the list was rebuilt
    // in between.
    const auto detail = [&](int suit) {
        auto entry = page->suitList()->getItem(suit);
        auto t = entry ? engineUIHelper::findWidgetByName<engine::Text>(entry.get(), "detail") : nullptr;
        return t ? t->getString() : std::string("<none>");
    };
    auto first = page->suitList()->getItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engineUIHelper::findWidgetByName<engine::Text>(first.get(), "title")->getString(), "一阶属性");
    EXPECT_EQ(engineUIHelper::findWidgetByName<engine::Text>(first.get(), "target")->getString(),
              "全身装备附魔等级达到1阶6段");
    EXPECT_EQ(detail(0), "生命+20000(未激活)");
    // Raising the last position to 6 completes the set of ten, and the suffix for an inactive suit
    // disappears.
    records[4].fumoLv = 6;
    enchant(records);
    EXPECT_EQ(detail(0), "生命+20000");
}

// ---- star colour ----

TEST_F(HallPages, StarColourColumnsCostAndTheTop) {
    wearAll();
    // At 0 stars the current column has no lit star and the next column has one, so the two
    // columns always differ by the step being bought.
    stars({{0, 0}});
    auto* page = openPage<HuancaiLayer>(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(*page, "Text_curLv"), "神装幻彩等阶:1阶0星");
    EXPECT_EQ(text(*page, "Text_nextLv"), "神装幻彩等阶:1阶1星");
    EXPECT_EQ(picture(*page, "Image_curStar1"), HuancaiLayer::kStarGrey);
    EXPECT_EQ(picture(*page, "Image_nextStar1"), HuancaiLayer::kStarLit);
    EXPECT_EQ(picture(*page, "Image_nextStar2"), HuancaiLayer::kStarGrey);
    EXPECT_EQ(text(*page, "Text_costCount"), "0/5");
    EXPECT_FALSE(page->find("Button_up")->isEnabled());

    // The bag is changed and the page then redrawn by hand, so the button reflects the new count.
    // With a cost of 5, holding 4 leaves it disabled and holding 5 enables it.
    testsupport::holdItems(51112, 4);
    page->updateView();
    EXPECT_FALSE(page->find("Button_up")->isEnabled()) << "one short";
    testsupport::holdItems(51112, 5);
    page->updateView();
    EXPECT_TRUE(page->find("Button_up")->isEnabled()) << "exactly the cost";
    forget();
    tap(*page->find("Button_up"));
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{7, 51, Body().i8(0)}}));

    // The bag is emptied first, so the button going dark proves the redraw. The result itself is
    // for position 3, not for the slot on show.
    testsupport::holdItems(51112, 0);
    deliver(7, 49, Body().i8(3).i16(1).i16(0));
    EXPECT_FALSE(page->find("Button_up")->isEnabled()) << "an enchant result redraws the shown star-colour page";
    EXPECT_EQ(text(*page, "Text_costCount"), "0/5");
    // A stage has 8 stars, so star 8 is the last of stage 1 and the next one is the first star of
    // stage 2.
    stars({{0, 8}});
    EXPECT_EQ(text(*page, "Text_curLv"), "神装幻彩等阶:1阶8星");
    EXPECT_EQ(picture(*page, "Image_curStar8"), HuancaiLayer::kStarLit);
    EXPECT_EQ(text(*page, "Text_nextLv"), "神装幻彩等阶:2阶1星");
    EXPECT_EQ(page->column().entries().front()->desc->getString(), "1阶8星");

    // Star 16 is star 8 of stage 2, the top. The next column keeps its lit stars, while its
    // attribute names and the cost panel are hidden.
    stars({{0, 16}});
    EXPECT_EQ(text(*page, "Text_nextLv"), "神装幻彩等阶:已满阶");
    EXPECT_FALSE(shown(*page, "Text_nextName1"));
    EXPECT_EQ(picture(*page, "Image_nextStar8"), HuancaiLayer::kStarLit);
    EXPECT_FALSE(shown(*page, "Panel_cost"));
    EXPECT_TRUE(shown(*page, "Image_max"));
    EXPECT_FALSE(page->find("Button_up")->isEnabled()) << "nothing to pay for at the top";

    // A list replaces the records held before. This one has position 1 alone, so the selected
    // position 0 loses its record and its texts are emptied.
    stars({{1, 3}});
    EXPECT_FALSE(page->find("Button_up")->isEnabled()) << "no record for the slot";
    EXPECT_EQ(text(*page, "Text_curLv"), "");
}

// ---- soul fusion ----

TEST_F(HallPages, SoulFusionBandsStepsIncreasesAndCosts) {
    sendLevel(133);
    wearAll();
    auto* page = openPage<RongHunLayer>(1);
    ASSERT_NE(page, nullptr);
    // The page is open but no record has come, which is not the same as level 0: here the
    // attribute lines are hidden, and at level 0 they show zeros.
    EXPECT_FALSE(page->find("Button_up")->isEnabled()) << "before the list";
    EXPECT_FALSE(shown(*page, "Text_attrName1"));

    soulFusion({{1, 0}});
    EXPECT_EQ(page->column().entries().front()->desc->getString(), "零等");
    // The first picture is the present band and the second the one it leads to, so level 0 shows
    // bands 0 and 1.
    EXPECT_EQ(picture(*page, "Image_quality1"), "ui/godequip/pingzhi_0.png");
    EXPECT_EQ(picture(*page, "Image_quality2"), "ui/godequip/pingzhi_1.png");
    EXPECT_EQ(picture(*page, "Image_seg1"), RongHunLayer::kSegmentDim);
    EXPECT_FLOAT_EQ(page->ringPercent(), 0.0f);
    EXPECT_TRUE(shown(*page, "Image_marker"));
    const Strings values{text(*page, "Text_attrValue1"), text(*page, "Text_attrValue2"), text(*page, "Text_attrValue3")};
    const Strings adds{text(*page, "Text_attrAdd1"), text(*page, "Text_attrAdd2"), text(*page, "Text_attrAdd3")};
    EXPECT_EQ(values, (Strings{"0", "0", "0"}));
    EXPECT_EQ(adds, (Strings{"7500", "3%", "5000"})) << "type 82 is no ten-thousandth type";
    EXPECT_EQ(text(*page, "Text_attrName1"), "攻击");
    EXPECT_FALSE(shown(*page, "Text_attrName4"));
    EXPECT_EQ(text(*page, "Text_costCount1"), "0/8");
    EXPECT_EQ(text(*page, "Text_costName1"), "融魂石");
    EXPECT_EQ(text(*page, "Text_costCount2"), "0/10");
    EXPECT_FALSE(page->find("Button_up")->isEnabled());

    // A step needs two materials, 8 of one and 10 of the other. They are supplied one at a time to
    // show that both are required.
    testsupport::holdItems(50034, 8);
    page->updateView();
    EXPECT_FALSE(page->find("Button_up")->isEnabled()) << "one cost met, the other not";
    testsupport::holdItems(39100, 10);
    page->updateView();
    EXPECT_TRUE(page->find("Button_up")->isEnabled());
    forget();
    tap(*page->find("Button_up"));
    // The request names the slot type, so the weapon is 1, where the enchant and star-colour
    // requests send 0.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{7, 54, Body().u8(1)}}));

    // The increases announced at level 0 have become the values of level 1, and new increases
    // stand beside them.
    soulFusion({{1, 1}});
    EXPECT_EQ((Strings{text(*page, "Text_attrValue1"), text(*page, "Text_attrValue2"), text(*page, "Text_attrValue3")}),
              (Strings{"7500", "3%", "5000"}));
    EXPECT_EQ((Strings{text(*page, "Text_attrAdd1"), text(*page, "Text_attrAdd2"), text(*page, "Text_attrAdd3")}),
              (Strings{"7500", "0%", "1500"}));
    EXPECT_TRUE(shown(*page, "Image_arrow2")) << "a zero increase keeps its arrow";

    // The tens digit is the band and the units digit the step: 19 is step 9 of band 1, which
    // lights the ninth segment and fills the ring to 90 percent.
    soulFusion({{1, 19}});
    EXPECT_EQ(page->column().entries().front()->desc->getString(), "凡品玖等");
    EXPECT_EQ(picture(*page, "Image_seg9"), RongHunLayer::kSegmentLit);
    EXPECT_FLOAT_EQ(page->ringPercent(), 90.0f);
    EXPECT_FALSE(shown(*page, "Image_marker"));
    EXPECT_EQ(picture(*page, "Image_quality1"), "ui/godequip/pingzhi_1.png");
    EXPECT_EQ(picture(*page, "Image_quality2"), "ui/godequip/pingzhi_2.png");

    // Level 20 is step 0 of band 2, so the ring starts again from empty.
    soulFusion({{1, 20}});
    EXPECT_EQ(page->column().entries().front()->desc->getString(), "精品零等");
    EXPECT_FLOAT_EQ(page->ringPercent(), 0.0f);

    // 109 is the top level and 140 lies beyond it. Both show the same top view with picture 9,
    // although the tens digits would give more, but the column has a text for 109 alone.
    for (const int top : {109, 140}) {
        soulFusion({{1, top}});
        EXPECT_EQ(page->column().entries().front()->desc->getString(), top == 109 ? "满品" : "") << top;
        EXPECT_FLOAT_EQ(page->ringPercent(), 100.0f) << top;
        EXPECT_EQ(picture(*page, "Image_quality1"), "ui/godequip/pingzhi_9.png") << top;
        EXPECT_TRUE(shown(*page, "Image_max")) << top;
        EXPECT_TRUE(shown(*page, "Text_attrValue1")) << top << ": the last row's values";
        EXPECT_FALSE(shown(*page, "Text_attrAdd1")) << top;
        EXPECT_FALSE(page->find("Button_up")->isEnabled()) << top;
    }
}

// ---- xuanjing ----

TEST_F(HallPages, XuanjingMinLevelAndMaxViewsAndTheHoleButtons) {
    sendLevel(133);
    wear(1, kStage5);  // the weapon fails the thresholds, the clothes pass
    wear(2);
    auto* page = openPage<XuanJingLayer>(4);
    ASSERT_NE(page, nullptr);
    // The position on this page is the slot type itself, so the clothes are 2; on the enchant page
    // they would be 1.
    ASSERT_EQ(page->currentPosition(), 2);
    EXPECT_EQ(page->column().entries().front()->desc->getString(), "零等");
    // No list has arrived, and the page treats that as level 0 and shows its view for the lowest
    // level.
    EXPECT_TRUE(page->minFlag());
    EXPECT_EQ(text(*page, "Text_name"), "衣服玄晶 Lv 0");
    EXPECT_EQ(text(*page, "Text_hint"), "衣服玄晶 Lv 1激活下一项");
    EXPECT_EQ(text(*page, "Text_attrValue1"), "0");
    // The clothes' xuanjing rows show 1000 of type 3 at level 1, 3000 at 3 and 4000 at 4.
    EXPECT_EQ(text(*page, "Text_totalValue"), "0");
    // The increase is the next level's value less the present one: 1000 at level 1 less 0.
    EXPECT_EQ(text(*page, "Text_totalAdd"), "1000");
    for (int h = 1; h <= 5; ++h) EXPECT_TRUE(shown(*page, "Button_hole" + std::to_string(h))) << h;

    // Level 3 picks the third stone picture. Hole 1 holds a stone, and hole 4 has a record with id
    // 0, which draws nothing.
    xuanjing(2, 3, {{1, 52002}, {4, 0}});
    EXPECT_EQ(page->column().entries().front()->desc->getString(), "叁等");
    EXPECT_EQ(text(*page, "Text_name"), "衣服玄晶 Lv 3");
    EXPECT_EQ(text(*page, "Text_hint"), "衣服玄晶 Lv 4激活下一项");
    EXPECT_EQ(picture(*page, "Image_stone"), "ui/godequip/stone3.png");
    EXPECT_TRUE(shown(*page, "Image_hole1"));
    EXPECT_EQ(picture(*page, "Image_hole1"), "icon/item/52002.png");
    EXPECT_FALSE(shown(*page, "Image_hole4")) << "id 0: an empty hole";
    EXPECT_EQ(text(*page, "Text_totalAdd"), "1000") << "level 4's 4000 less level 3's 3000";

    forget();
    // With no fitting stone in the bag, the click ends in a notice that names the stone and
    // nothing is sent.
    tap(*page->find("Button_hole2"));
    EXPECT_TRUE(capture->sent().empty());
    EXPECT_EQ(notices().back(), "背包玄晶石·贰不足");
    // One stone is enough. The request carries the slot type, the hole number and the item id, in
    // that order.
    testsupport::holdItems(52002, 1);
    tap(*page->find("Button_hole2"));
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{7, 67, Body().i8(2).i8(2).i32(52002)}}))
        << "the position is the clothes' slot type";

    // Level 9 is the top and 12 lies past it, and both give the same view. The arrow stays visible
    // beside an increase of 0, while the hint and the holes are hidden.
    for (const int top : {9, 12}) {
        xuanjing(2, top);
        EXPECT_TRUE(shown(*page, "Image_max")) << top;
        EXPECT_FALSE(shown(*page, "Text_hint")) << top;
        EXPECT_FALSE(shown(*page, "Button_hole1")) << top;
        EXPECT_TRUE(shown(*page, "Image_totalArrow")) << top;
        EXPECT_EQ(text(*page, "Text_totalAdd"), "0") << top;
    }
    // The loop ended at level 12. Level 3 was written with a numeral character above, but 12 has
    // none and falls back to digits.
    EXPECT_EQ(page->column().entries().front()->desc->getString(), "12等") << "digits past the numerals";
}

}  // namespace
