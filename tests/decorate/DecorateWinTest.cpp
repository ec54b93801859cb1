// The decoration window: the three list requests on opening, the tabs, the
// rows of each kind with their buttons by flag (and what a press sends or
// shows), the in-use mark, the refresh when a list or a current entry
// changes, and the star-up button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/utils/Value.h"
#include "engine/input/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/role/view/DecorateWin.h"
#include "tests/decorate/DecorateFixture.h"

namespace decoratetest {
namespace {

// Opens the decoration window against the loopback peer and checks its three pages: tab 1 heads, 2
// frames, 3 bubbles. Delivered flag lists go into the role model and come back as rows sorted by
// flag: 2 can be activated, 1 is activated, 0 is locked. A press sends an activate or set request
// or shows a notice, depending on that flag. The entry in use comes from the hero, so tests set it
// before opening or announce the change with a property event.
class DecorateWinTest : public DecorateFixture {
protected:
    void SetUp() override {
        DecorateFixture::SetUp();
        hero_ = hero();
        hero_->setSex(1);
    }
    std::shared_ptr<DecorateWin> open() {
        forget();
        return UIManager::instance().showWindowAs<DecorateWin>(DecorateWin::kWindowName);
    }
    template <typename T>
    static std::shared_ptr<T> in(const engine::WidgetPtr& row, const char* name) {
        auto w = engine::seekWidgetByName<T>(row.get(), name);
        // This is EXPECT because gtest's ASSERT macros work only in functions returning void. The
        // name in the message tells which widget was not found.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static engine::WidgetPtr row(const DecorateWin& win, int tab, std::size_t i) {
        const auto& rows = win.list(tab).list()->getItems();
        // An index past the end gives null rather than reading outside the list.
        return i < rows.size() ? rows[i] : nullptr;
    }
    static std::string titleOf(const engine::WidgetPtr& r) { return in<engine::Text>(r, "Text_name")->getString(); }
    // The text the row's description plate shows, as its rich text lays it out.
    static std::string plateText(const engine::WidgetPtr& r) {
        auto panel = in<engine::Widget>(r, "Panel_text");
        std::string shown;
        for (const auto& child : panel->getChildren()) {
            auto rich = std::dynamic_pointer_cast<engine::RichText>(child);
            if (!rich || !rich->isVisible()) continue;
            // Laid out by hand because the text is gathered from the laid-out children, and no
            // frame has to be drawn first.
            rich->formatText();
            for (const auto& run : rich->getChildren()) {
                // Runs that are not text, such as pictures, add nothing, so a plate holding only
                // those still counts as empty.
                if (auto text = std::dynamic_pointer_cast<engine::Text>(run)) shown += text->getString();
            }
        }
        return shown;
    }
    static std::shared_ptr<engine::Button> button(const engine::WidgetPtr& r) { return in<engine::Button>(r, "Button_set"); }

    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(DecorateWinTest, OpeningAsksForTheThreeListsAndShowsTheFramesAtOnce) {
    // Both lists arrive before the window exists. Heads and bubbles must still start empty and
    // wait for the replies to this opening's own requests.
    deliver(26, 129, flags({{1, 2}}));
    deliver(26, 136, flags({{1, 1}}));
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 129, {}}, {26, 136, {}}, {26, 139, {}}}));
    EXPECT_EQ(win->currentTab(), 1);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_title")->getString(), "头像选择");
    EXPECT_EQ(win->list(1).rowCount(), 0u) << "heads wait for their reply";
    EXPECT_EQ(win->list(3).rowCount(), 0u) << "bubbles wait for their reply";
    // No frame list has been delivered at all; the four rows come from the table, with every entry
    // locked.
    ASSERT_EQ(win->list(2).rowCount(), 4u) << "the frames show the model's state";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(button(row(*win, 2, i))->getTitleText(), i == 0 ? "未激活" : "未激活");
    EXPECT_FALSE(button(row(*win, 2, 0))->isVisible()) << "frame 0 is the current one (unset counts as 0)";

    // The ids are sent in rising order, but rows sort by flag 2, 1, 0, so the titles below belong
    // to ids 2, 1 and 0.
    deliver(26, 129, flags({{0, 0}, {1, 1}, {2, 2}, {99, 2}}));
    ASSERT_EQ(win->list(1).rowCount(), 3u) << "an id without a row is skipped";
    EXPECT_EQ(titleOf(row(*win, 1, 0)), "灵狐");
    EXPECT_EQ(titleOf(row(*win, 1, 1)), "剑宗");
    EXPECT_EQ(titleOf(row(*win, 1, 2)), "剑侠");
}

// Every row of the three pages, reached by its tab, shows a description on
// its plate: an empty plate reads as a row not filled in.
TEST_F(DecorateWinTest, EveryRowOfEachPageShowsItsDescription) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    // The lists are delivered after opening, because heads and bubbles sent earlier would not be
    // shown. The flags mix all three states for heads and two for the others.
    deliver(26, 129, flags({{0, 1}, {1, 1}, {2, 2}, {3, 0}, {4, 0}}));
    deliver(26, 136, flags({{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
    deliver(26, 139, flags({{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
    for (int tab : {1, 2, 3}) {
        tap(*win->seekWidgetByName<engine::Widget>("tab_" + std::to_string(tab)));
        ASSERT_EQ(win->currentTab(), tab);
        // Without this check an empty page would pass, as the loop below would have nothing to
        // look at.
        ASSERT_GT(win->list(tab).rowCount(), 0u);
        for (std::size_t i = 0; i < win->list(tab).rowCount(); ++i) {
            const auto r = row(*win, tab, i);
            EXPECT_FALSE(plateText(r).empty()) << "tab " << tab << ": " << titleOf(r) << "'s plate is empty";
        }
    }
}

TEST_F(DecorateWinTest, TabsSwitchPagesAndTitles) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    const std::vector<std::string> titles{"头像选择", "头像框选择", "气泡选择"};
    // The window opens on tab 1, so every tap here is a real change, and tab 3 is reached both
    // from 2 and from 1.
    for (int tab : {2, 3, 1, 3}) {
        tap(*win->seekWidgetByName<engine::Widget>("tab_" + std::to_string(tab)));
        EXPECT_EQ(win->currentTab(), tab);
        EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_title")->getString(), titles[static_cast<std::size_t>(tab - 1)]);
        EXPECT_TRUE(win->seekWidgetByName<engine::Widget>("Panel_bubble")->isVisible() == (tab == 3));
        EXPECT_TRUE(win->seekWidgetByName<engine::Widget>("Panel_head")->isVisible() == (tab == 1));
        for (int other = 1; other <= 3; ++other) {
            const auto button = win->seekWidgetByName<engine::Button>("tab_" + std::to_string(other));
            // Every tab is checked after each tap, so the one just left must also return to its
            // plain picture.
            EXPECT_EQ(button->getNormalFile(), other == tab ? "ui/common_/tab_top2.png" : "ui/common_/tab_top1.png")
                << "tab " << other << " with tab " << tab << " chosen";
            EXPECT_EQ(engine::seekWidgetByName(button.get(), "groupSelectMark"), nullptr) << "radio tabs: no rim";
        }
    }
}

TEST_F(DecorateWinTest, RowsOfFlags210ActivateSetAndToastByteExact) {
    // Set before opening, so bubble 3 is already the current one when the rows are built.
    hero_->setBubbleId(3);
    auto win = open();
    ASSERT_NE(win, nullptr);
    // Ids 1 and 3 share flag 1 and keep their id order, which puts the worn bubble in the third
    // row.
    deliver(26, 136, flags({{0, 0}, {1, 1}, {2, 2}, {3, 1}}));
    ASSERT_EQ(win->list(3).rowCount(), 4u);
    // Rows: 2 (can activate), 1 and 3 (activated), 0 (locked).
    const auto activate = row(*win, 3, 0);
    const auto set = row(*win, 3, 1);
    const auto inUse = row(*win, 3, 2);
    const auto locked = row(*win, 3, 3);
    EXPECT_EQ(titleOf(activate), "春节气泡框");
    EXPECT_EQ(button(activate)->getTitleText(), "可激活");
    EXPECT_EQ(button(activate)->getNormalFile(), DecorateWin::kActivateButton);
    EXPECT_TRUE(in<engine::Widget>(activate, "Image_red")->isVisible());
    EXPECT_TRUE(in<engine::Text>(activate, "Text_cond")->isVisible());
    EXPECT_EQ(button(set)->getTitleText(), "设置");
    EXPECT_EQ(button(set)->getNormalFile(), DecorateWin::kSetButton);
    EXPECT_FALSE(in<engine::Text>(set, "Text_cond")->isVisible());
    // Only an activated entry lists its attributes; the locked row further down has an empty text.
    EXPECT_EQ(in<engine::Text>(set, "Text_attr")->getString(), "生命+180000  攻击+27000  防御+9000  ");
    EXPECT_FALSE(button(inUse)->isVisible()) << "bubble 3 is worn";
    EXPECT_TRUE(in<engine::Widget>(inUse, "Image_inuse")->isVisible());
    EXPECT_EQ(button(locked)->getTitleText(), "未激活");
    EXPECT_FALSE(button(locked)->isBright());
    EXPECT_EQ(in<engine::Text>(locked, "Text_attr")->getString(), "");
    EXPECT_EQ(in<engine::ImageView>(set, "Image_bubble")->getRenderFile(), "icon/bubble/1/bg.png");
    // A bubble row also draws the hero's current head, which is 0 here because this test sets
    // none.
    EXPECT_EQ(in<engine::ImageView>(set, "Image_head")->getRenderFile(), "icon/head/icon_head_0_1.png");

    win->selectTab(3);
    forget();
    // The show list has the same order as the rows: entry 0 is bubble 2, entry 1 is bubble 1 and
    // entry 3 is the locked bubble 0.
    const auto entries = RoleInfoModel::instance().getBubbleShowList();
    win->pressRow(3, entries[3]);  // locked
    win->pressRow(3, entries[1]);  // activated: set it
    win->pressRow(3, entries[0]);  // can activate
    // Three presses give two frames: the locked entry answers with a notice instead of a request.
    // Sub 137 sets an activated bubble and 138 activates one.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 137, Body().i32(1)}, {26, 138, Body().i32(2)}}));
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "默认激活");

    // A single activation result sets only its entry.
    deliver(26, 138, Body().i32(2).i32(1));
    EXPECT_EQ(button(row(*win, 3, 0))->getTitleText(), "设置");
    EXPECT_EQ(win->list(3).rowCount(), 4u);
}

TEST_F(DecorateWinTest, HeadRowsAndFrameRowsShowTheirPicturesAndSendTheirRequests) {
    hero_->setIconID(2);
    auto win = open();
    ASSERT_NE(win, nullptr);
    deliver(26, 129, flags({{1, 2}, {2, 1}, {0, 0}}));
    deliver(26, 139, flags({{1, 2}, {2, 1}}));
    EXPECT_EQ(in<engine::ImageView>(row(*win, 1, 0), "Image_head")->getRenderFile(), "icon/head/icon_head_1_1.png");
    EXPECT_FALSE(button(row(*win, 1, 1))->isVisible()) << "head 2 is worn";
    const auto frame = row(*win, 2, 0);
    EXPECT_EQ(titleOf(frame), "教师节头像框");
    EXPECT_EQ(in<engine::ImageView>(frame, "Image_frame_back")->getRenderFile(), "icon/iconFrame/1/1.png");
    EXPECT_EQ(in<engine::ImageView>(frame, "Image_frame_front")->getRenderFile(), "icon/iconFrame/1/2.png");
    // The picture inside a frame is the hero's current head, 2, not the frame's id, which is 1.
    EXPECT_EQ(in<engine::ImageView>(frame, "Image_head")->getRenderFile(), "icon/head/icon_head_2_1.png");
    auto panel = in<engine::Widget>(row(*win, 1, 0), "Panel_text");
    EXPECT_EQ(panel->getChildren().size(), 1u) << "one rich text, the old one removed on refill";
    // The same list arrives again and refills the rows. If the description were added without
    // removing the old one, the panel would hold two.
    deliver(26, 129, flags({{1, 2}, {2, 1}, {0, 0}}));
    EXPECT_EQ(panel->getChildren().size(), 1u);

    forget();
    // This press goes through the input path, while the ones below call the row handler directly.
    tap(*button(row(*win, 1, 0)));
    win->pressRow(2, RoleInfoModel::instance().getIconFrameShowList()[0]);
    win->pressRow(2, RoleInfoModel::instance().getIconFrameShowList()[1]);
    // Head 2 is the one worn and its button is hidden, yet calling the handler still sends the set
    // request: it goes by the flag, not by what is in use.
    win->pressRow(1, RoleInfoModel::instance().GetHeadDataList()[1]);
    // Each kind has its own pair of subs. Heads use 130 to activate and 128 to set, frames 141 and
    // 140; every body is just the id.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 130, Body().i32(1)},
                                                       {26, 141, Body().i32(1)},
                                                       {26, 140, Body().i32(2)},
                                                       {26, 128, Body().i32(2)}}));
}

TEST_F(DecorateWinTest, ACurrentEntryChangeRefreshesItsTabAndStarUpOpensWithTheTab) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    deliver(26, 136, flags({{0, 1}, {1, 1}}));
    EXPECT_FALSE(button(row(*win, 3, 0))->isVisible()) << "bubble 0 worn while none is chosen";
    // The hero is changed before the event is raised, because the event only announces the change
    // and the refreshed rows read the current bubble from the hero.
    hero_->setBubbleId(1);
    engine::EventCustom event("hero_prop_change", Value::Map{{"bubbleId", 1}});
    // The handler is called directly with an event on the stack, so the pointer is valid only
    // during this call.
    RoleInfoModel::instance().onHeroPropChange(&event);
    EXPECT_TRUE(button(row(*win, 3, 0))->isVisible());
    EXPECT_FALSE(button(row(*win, 3, 1))->isVisible());

    win->selectTab(2);
    tap(*win->seekWidgetByName<engine::Widget>("upStarBtn"));
    auto upStar = UIManager::instance().find_window("DecorateUpStarWin");
    ASSERT_NE(upStar, nullptr);
    // The tab number doubles as the star-up kind, so tab 2 opens the window for frames. any_cast
    // throws if the parameter is not exactly an int, which would fail the test.
    EXPECT_EQ(std::any_cast<int>(upStar->param), 2);
}

}  // namespace
}  // namespace decoratetest
