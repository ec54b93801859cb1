// Layout files: the sample with every kind, lookups by name, styles, anchors,
// one clear error per failure, warnings once, the cache and asynchronous loads.
#include <functional>
#include <optional>

#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace engine;
using uitest::LogCapture;
using uitest::TempLayoutRoot;

// The fixture adds nothing of its own: scene and step() come from UiTest. Loads go through the
// shared LayoutLoader::instance(), so its cache and its registered kinds are state that a test
// must keep in mind.
class LayoutFileTest : public uitest::UiTest {};

// Asks load() or loadAsync() to fill LayoutResult::timeline along with the node.
LayoutLoadOptions withTimeline() {
    LayoutLoadOptions o;
    o.withTimeline = true;
    return o;
}

// Takes the list by value and moves it into the options, so a braced list at the call is not
// copied a second time.
LayoutLoadOptions requiring(std::vector<std::string> names) {
    LayoutLoadOptions o;
    o.requiredWidgets = std::move(names);
    return o;
}

// A failed lookup counts as a wrong kind, because casting a null pointer gives null. A subclass of
// T passes too, so a case naming a base such as Widget checks less than one naming Button.
template <typename T>
bool isKind(const NodePtr& n) {
    return std::dynamic_pointer_cast<T>(n) != nullptr;
}

TEST_F(LayoutFileTest, SampleHoldsEveryKindFoundByName) {
    LogCapture log;
    LayoutResult r = LayoutLoader::instance().load("sample/all_widgets", withTimeline());
    // This has to stop the test on failure, since the lookups below read r.node. The messages
    // streamed after the next two checks are evaluated only when those checks fail, so front() is
    // never called on an empty list.
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(log.warnings.size(), 0u) << log.warnings.front();
    ASSERT_NE(r.timeline, nullptr);

    struct Case {
        const char* name;
        // A std::function rather than a plain type tag, so that the "Node" row can use a lambda
        // with a negative check: the node must exist and must not be a Widget.
        std::function<bool(const NodePtr&)> isExpectedKind;
    };
    const Case cases[] = {
        {"root", isKind<Layout>},
        {"title_bar", isKind<Layout>},  // the included file's root keeps its own name...
        {"module_close_btn", isKind<Button>},
        {"Panel_left", isKind<Layout>},
        {"text_title", isKind<Text>},
        {"button_Start", isKind<Button>},
        {"Image_logo", isKind<ImageView>},
        {"textfeld_Account", isKind<TextField>},
        {"edit_password", isKind<EditBox>},
        {"LoadingBar", isKind<LoadingBar>},
        {"slider_volume", isKind<Slider>},
        {"atlas_power", isKind<TextAtlas>},
        {"check_auto", isKind<CheckBox>},
        {"tab_group", isKind<RadioButtonGroup>},
        {"radio_1", isKind<RadioButton>},
        {"ListView_1", isKind<ListView>},
        {"row_button", isKind<Button>},
        {"ScrollView_notice", isKind<ScrollView>},
        {"rich_notice", isKind<RichText>},
        {"PageView_banner", isKind<PageView>},
        {"page_2", isKind<Layout>},
        {"Node", [](const NodePtr& n) { return n && !std::dynamic_pointer_cast<Widget>(n); }},
        {"Sprite_1", isKind<Sprite>},
        {"red_dot_holder", isKind<Widget>},
    };
    for (const auto& c : cases) {
        // Compared as a string_view because == on two character pointers would compare addresses.
        // The row is left out of the loop as its lookup gives null, which is asserted right after.
        if (std::string_view(c.name) == "title_bar") continue;
        EXPECT_TRUE(c.isExpectedKind(findNodeByName(r.node.get(), c.name))) << c.name;
    }
    // ...unless the including node names it: then it answers to the new name.
    EXPECT_EQ(findNodeByName(r.node.get(), "title_bar"), nullptr);
    EXPECT_TRUE(isKind<Layout>(findNodeByName(r.node.get(), "title")));
}

TEST_F(LayoutFileTest, SampleValuesComeFromFileStylesAndStyleFiles) {
    // createNode() returns the bare tree, without the result code that load() gives, so null is
    // the one sign of failure here.
    NodePtr root = LayoutLoader::instance().createNode("sample/all_widgets");
    ASSERT_NE(root, nullptr);
    auto start = seekWidgetByName<Button>(root.get(), "button_Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getTitleText(), "开始游戏");
    // From the style "CommonButton" of the shared style file.
    EXPECT_TRUE(start->isScale9Enabled());
    EXPECT_EQ(start->getTitleFontSize(), 22.0f);
    EXPECT_EQ(start->getTitleColor(), Color3B(0xff, 0xf5, 0xd0));
    EXPECT_EQ(start->getContentSize(), Size(200, 64));

    // A style based on another style: the derived values win, the others are inherited.
    auto title = seekWidgetByName<Text>(root.get(), "text_title");
    EXPECT_EQ(title->getFontSize(), 26.0f);
    EXPECT_TRUE(title->isOutlineEnabled());

    auto field = seekWidgetByName<TextField>(root.get(), "textfeld_Account");
    EXPECT_EQ(field->getPlaceHolder(), "请输入账号");
    EXPECT_TRUE(field->isMaxLengthEnabled());
    EXPECT_EQ(field->getMaxLength(), 12);
    EXPECT_TRUE(seekWidgetByName<EditBox>(root.get(), "edit_password")->isPasswordEnabled());
    EXPECT_FLOAT_EQ(seekWidgetByName<LoadingBar>(root.get(), "LoadingBar")->getPercent(), 35.0f);
    EXPECT_EQ(seekWidgetByName<Slider>(root.get(), "slider_volume")->getPercent(), 60);
    auto atlas = seekWidgetByName<TextAtlas>(root.get(), "atlas_power");
    EXPECT_EQ(atlas->getString(), "12345");
    EXPECT_EQ(atlas->getContentSize(), Size(110, 30));
    EXPECT_TRUE(seekWidgetByName<CheckBox>(root.get(), "check_auto")->isSelected());

    // The radio buttons joined their group, whose selection the file set.
    auto group = seekWidgetByName<RadioButtonGroup>(root.get(), "tab_group");
    // Count, index and both buttons' own states are checked together: index 1 must mean that
    // radio_1 is on and radio_0 is off, so a group and its buttons that disagree would show up.
    EXPECT_EQ(group->getNumberOfRadioButtons(), 2u);
    EXPECT_EQ(group->getSelectedButtonIndex(), 1);
    EXPECT_TRUE(seekWidgetByName<RadioButton>(root.get(), "radio_1")->isSelected());
    EXPECT_FALSE(seekWidgetByName<RadioButton>(root.get(), "radio_0")->isSelected());

    auto list = seekWidgetByName<ListView>(root.get(), "ListView_1");
    EXPECT_EQ(list->getItems().size(), 5u);
    EXPECT_EQ(list->getItemsMargin(), 6.0f);
    EXPECT_EQ(seekWidgetByName<PageView>(root.get(), "PageView_banner")->getPages().size(), 3u);
    auto rich = seekWidgetByName<RichText>(root.get(), "rich_notice");
    EXPECT_EQ(rich->getElements().size(), 5u);
    // A lower bound, so wrapping into more than three lines also passes, while the width on the
    // next line must be exactly 260.
    EXPECT_GE(rich->getLineCount(), 3u);
    EXPECT_EQ(rich->getContentSize().width, 260.0f);
    EXPECT_TRUE(seekWidgetByName<Widget>(root.get(), "red_dot_holder")->getNoticeVisibleState());
}

TEST_F(LayoutFileTest, PanelsPlaceChildrenByLinearAndRelativeLayout) {
    NodePtr root = LayoutLoader::instance().createNode("sample/all_widgets");
    ASSERT_NE(root, nullptr);
    // The tree has to be in the scene before the step, or that frame would not reach its panels
    // and the boxes below would be read before they are placed.
    scene->addChild(root);
    step();  // the deferred layout passes run before drawing

    // Vertical panel: top-down with margins, centred by gravity.
    auto title = seekWidgetByName<Text>(root.get(), "text_title");
    auto start = seekWidgetByName<Button>(root.get(), "button_Start");
    const Rect titleBox = title->getBoundingBox();
    const Rect startBox = start->getBoundingBox();
    // y grows upwards, so the first child's top edge is the panel's height less its margin: 520 -
    // 10 = 510. The next child then hangs 10 below the bottom edge of this one.
    EXPECT_FLOAT_EQ(titleBox.getMaxY(), 520.0f - 10.0f);
    EXPECT_FLOAT_EQ(startBox.getMaxY(), titleBox.getMinY() - 10.0f);
    // The centre is compared, not the left edge: a box 200 wide centred on 200 runs from x 100 to
    // 300.
    EXPECT_FLOAT_EQ(startBox.getMidX(), 200.0f);

    // Relative panel: the text sits right of the check box, centred on it.
    auto check = seekWidgetByName<CheckBox>(root.get(), "check_auto");
    auto text = seekWidgetByName<Text>(root.get(), "text_auto");
    const Rect checkBox = check->getBoundingBox();
    const Rect textBox = text->getBoundingBox();
    EXPECT_FLOAT_EQ(checkBox.getMinX(), 10.0f);
    EXPECT_FLOAT_EQ(checkBox.getMaxY(), 520.0f - 10.0f);
    // The expected edge is built from the check box's measured box, so this checks the gap of 8
    // between the two and keeps holding if the check box changes width.
    EXPECT_FLOAT_EQ(textBox.getMinX(), checkBox.getMaxX() + 8.0f);
    // The centres may differ by rounding, hence a fixed tolerance of 0.001 instead of the few
    // units in the last place that EXPECT_FLOAT_EQ allows.
    EXPECT_NEAR(textBox.getMidY(), checkBox.getMidY(), 1e-3);
    auto r0 = seekWidgetByName<Widget>(root.get(), "radio_0");
    auto r1 = seekWidgetByName<Widget>(root.get(), "radio_1");
    EXPECT_FLOAT_EQ(r1->getBoundingBox().getMinX(), r0->getBoundingBox().getMaxX() + 10.0f);
}

TEST_F(LayoutFileTest, LayoutPathsKeepFoldersAndNameAndChangeOnlyTheExtension) {
    // The folder prefix is added even when the path itself starts with "ui/", so "ui/x.csd"
    // becomes "res/ui/ui/x.json". A known extension is replaced and a missing one added. A path
    // that is empty, starts with a slash, ends in one, holds a backslash or has ".." at any place
    // gives nullopt.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"csd/campvocation/camprank_item", "res/ui/csd/campvocation/camprank_item.json"},
        {"csb/common/module_top_title.csb", "res/ui/csb/common/module_top_title.json"},
        {"frame_res/csb/effect/12/act_all.csb", "res/ui/frame_res/csb/effect/12/act_all.json"},
        {"test/testMenu", "res/ui/test/testMenu.json"},
        {"ui/x.csd", "res/ui/ui/x.json"},
        {"", std::nullopt},
        {"../secrets", std::nullopt},
        {"csd/../../etc/passwd", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"csd\\win", std::nullopt},
        {"csd/", std::nullopt},
    };
    // Both sides are optionals, so a row expecting nullopt fails if a path comes back, and the
    // reverse.
    for (const auto& [path, expected] : cases) EXPECT_EQ(LayoutLoader::filePathFor(path), expected) << path;
}

// One row of the error table: the text written as "bad/file", the code load() must return and a
// piece of the message it must log.
struct BadFile {
    // Also becomes part of the test's name, so two labels must still differ once their other
    // characters have turned into underscores.
    const char* label;
    const char* text;  // nullptr: no file at all
    LayoutLoadResult code;
    // Matched as a substring of the one logged error. Where it starts with a slash, it is the path
    // to the faulty value inside the JSON, with array elements given by index.
    const char* fragment;
    // GoogleTest finds this by argument-dependent lookup and prints the label in its reports;
    // without it the struct would be shown as raw bytes.
    friend void PrintTo(const BadFile& b, std::ostream* os) { *os << b.label; }
};

// A suite of its own, because the table below is bound to a suite by name and the plain tests
// above take no parameter.
class LayoutFileErrors : public LayoutFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(LayoutFileErrors, GiveOneClearErrorAndNoTree) {
    const BadFile& bad = GetParam();
    TempLayoutRoot files;
    // Helper files are written for each case but matter only to the ones that name them. Here
    // Loop1 is based on Loop2 and Loop2 on Loop1, so resolving either never reaches an end.
    files.write("common/styles", R"({"styles": {"Loop1": {"style": "Loop2"}, "Loop2": {"style": "Loop1"}}})");
    // Closes the circle for the include case: bad/file includes bad/other, which includes bad/file
    // again.
    files.write("bad/other", R"({"root": {"kind": "Include", "file": "bad/file"}})");
    // With no text the file is left unwritten, which is how the NotFound case comes about.
    if (bad.text) files.write("bad/file", bad.text);
    LogCapture log;
    LayoutResult r = LayoutLoader::instance().load("bad/file");
    EXPECT_EQ(r.code, bad.code);
    EXPECT_EQ(r.node, nullptr);
    // A failed load must leave no entry behind, or later loads could be answered from a broken
    // file.
    EXPECT_FALSE(LayoutLoader::instance().isCached("bad/file"));
    // Exactly one error, even where the fault lies in a style or an included file. It must be an
    // ASSERT, since the lines below index the list.
    ASSERT_EQ(log.errors.size(), 1u) << bad.label;
    // The message names the file that was asked for, also when the circle runs through bad/other
    // or common/styles.
    EXPECT_NE(log.errors[0].find("res/ui/bad/file.json"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(bad.fragment), std::string::npos) << log.errors[0];
}

// The rows go roughly from the file as a whole to its details: reading and parsing, kinds and
// value types, styles, anchors, timelines, includes, and rules between parent and child. A new row
// needs only a distinct label. In the timeline rows the numbers are the fault: frame 5 is followed
// by 2, and an event at 12 lies beyond a duration of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutFileErrors,
    ::testing::Values(
        BadFile{"missing file", nullptr, LayoutLoadResult::NotFound, "there is no file"},
        BadFile{"malformed JSON", R"({"root": {"kind": "Layout", )", LayoutLoadResult::Malformed, "malformed JSON"},
        BadFile{"not an object", R"([1, 2, 3])", LayoutLoadResult::Malformed, "JSON object"},
        BadFile{"no root", R"({"version": 1})", LayoutLoadResult::Malformed, "no \"root\""},
        BadFile{"unknown kind", R"({"root": {"kind": "Buton", "name": "b"}})", LayoutLoadResult::Malformed,
                "/root/kind: unknown kind \"Buton\""},
        BadFile{"node without kind", R"({"root": {"kind": "Layout", "children": [{"name": "x"}]}})",
                LayoutLoadResult::Malformed, "/root/children/0: the node has no \"kind\""},
        BadFile{"wrong value type", R"({"root": {"kind": "Text", "fontSize": "big"}})", LayoutLoadResult::Malformed,
                "/root/fontSize: expected a number"},
        BadFile{"bad colour", R"({"root": {"kind": "Text", "textColor": "#12zz56"}})", LayoutLoadResult::Malformed,
                "/root/textColor: expected"},
        BadFile{"missing style", R"({"root": {"kind": "Text", "style": "Nope"}})", LayoutLoadResult::Malformed,
                "no style \"Nope\""},
        BadFile{"style cycle", R"({"styleFiles": ["common/styles"], "root": {"kind": "Text", "style": "Loop1"}})",
                LayoutLoadResult::Malformed, "circle"},
        BadFile{"anchor to nothing",
                R"({"root": {"kind": "Layout", "layoutType": "relative", "children": [
                    {"kind": "Text", "name": "a", "layout": {"align": "locationBelowCenter", "relativeTo": "b"}}]}})",
                LayoutLoadResult::Malformed, "/root/children/0/layout/relativeTo"},
        BadFile{"timeline for a missing node",
                R"({"root": {"kind": "Node", "name": "r"}, "timeline": {"tracks": [
                    {"target": "Ghost", "property": "opacity", "keyframes": [{"frame": 0, "value": 1}]}]}})",
                LayoutLoadResult::Malformed, "/timeline/tracks/0/target"},
        BadFile{"keyframes out of order",
                R"({"root": {"kind": "Node", "name": "r"}, "timeline": {"tracks": [
                    {"property": "rotation", "keyframes": [{"frame": 5, "value": 1}, {"frame": 2, "value": 0}]}]}})",
                LayoutLoadResult::Malformed, "rising frame order"},
        BadFile{"frames past the duration",
                R"({"root": {"kind": "Node"}, "timeline": {"duration": 10, "events": [{"frame": 12, "name": "e"}]}})",
                LayoutLoadResult::Malformed, "past its duration"},
        BadFile{"include cycle", R"({"root": {"kind": "Include", "file": "bad/other"}})", LayoutLoadResult::Malformed,
                "circle"},
        BadFile{"radio group missing",
                R"({"root": {"kind": "Layout", "children": [{"kind": "RadioButton", "group": "none"}]}})",
                LayoutLoadResult::Malformed, "no radio button group \"none\""},
        BadFile{"plain node in a list",
                R"({"root": {"kind": "ListView", "children": [{"kind": "Node", "name": "n"}]}})",
                LayoutLoadResult::Malformed, "holds widgets only"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "no
        // root" becomes "no_root".
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may hold.
        for (char c : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(LayoutFileTest, NodesNestedTooDeepAreRefused) {
    // Builds well-formed JSON, so the refusal comes from the depth and not from the parser. Each
    // of the 100 rounds opens a node and its children array, one plain node sits in the middle,
    // and 100 "]}" close them again: 101 nodes, one inside the other.
    std::string text = R"({"root": )";
    for (int i = 0; i < 100; ++i) text += R"({"kind": "Node", "children": [)";
    text += R"({"kind": "Node"})";
    for (int i = 0; i < 100; ++i) text += "]}";
    text += "}";
    TempLayoutRoot files;
    files.write("deep", text);
    LogCapture log;
    EXPECT_EQ(LayoutLoader::instance().load("deep").code, LayoutLoadResult::Malformed);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("deep"), std::string::npos);
}

TEST_F(LayoutFileTest, MissingRequiredWidgetFailsWithOneErrorNamingIt) {
    LogCapture log;
    // One of the two names exists in the sample and the other does not, so the checks below can
    // tell whether the error names just the missing one.
    LayoutResult r = LayoutLoader::instance().load("sample/all_widgets", requiring({"button_Start", "button_Nowhere"}));
    EXPECT_EQ(r.node, nullptr);
    EXPECT_EQ(r.code, LayoutLoadResult::Malformed);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("res/ui/sample/all_widgets.json"), std::string::npos);
    EXPECT_NE(log.errors[0].find("\"button_Nowhere\""), std::string::npos);
    // The quotes are part of the search, matching the way the message writes a widget's name.
    EXPECT_EQ(log.errors[0].find("\"button_Start\""), std::string::npos);

    // The error from the first load would otherwise still be in the list and fail the last check.
    // The second load shows that the refusal belongs to the request, not to the file: the same
    // file loads with a requirement it meets.
    log.clear();
    EXPECT_TRUE(LayoutLoader::instance().load("sample/all_widgets", requiring({"button_Start"})).ok());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(LayoutFileTest, UnknownPropertyIsWarnedOncePerFileAndIgnored) {
    TempLayoutRoot files;
    // The misspelt key stands on two nodes and the file is built twice, which makes four chances
    // to warn.
    files.write("odd", R"({"root": {"kind": "Layout", "children": [
        {"kind": "Text", "name": "a", "text": "x", "colr": "#ff0000"},
        {"kind": "Text", "name": "b", "text": "y", "colr": "#00ff00"}]}})");
    LogCapture log;
    ASSERT_NE(LayoutLoader::instance().createNode("odd"), nullptr);
    ASSERT_NE(LayoutLoader::instance().createNode("odd"), nullptr);
    EXPECT_TRUE(log.errors.empty());
    // Of those four, one warning is left, and the next line pins it to the first node that has the
    // key.
    EXPECT_EQ(log.warningsWith("colr"), 1u);
    EXPECT_EQ(log.warningsWith("/root/children/0/colr"), 1u);
}

TEST_F(LayoutFileTest, ParsedFilesAreCachedAndEveryLoadBuildsAFreshTree) {
    TempLayoutRoot files;
    files.write("cached", R"({"root": {"kind": "Text", "name": "t", "text": "first"}})");
    NodePtr a = LayoutLoader::instance().createNode("cached");
    ASSERT_NE(a, nullptr);
    // Asked with an extension although it was loaded without one: both spellings lead to the same
    // cache entry.
    EXPECT_TRUE(LayoutLoader::instance().isCached("cached.csb"));

    // A change on disk is not seen while the parsed file is cached.
    files.write("cached", R"({"root": {"kind": "Text", "name": "t", "text": "second"}})");
    NodePtr b = LayoutLoader::instance().createNode("cached");
    ASSERT_NE(b, nullptr);
    // Both trees are still held here, so different addresses do prove two objects; had the first
    // been released, its memory could have been reused.
    EXPECT_NE(a, b);
    EXPECT_EQ(std::static_pointer_cast<Text>(b)->getString(), "first");

    // Removing the entry is what makes the loader read the file again, so the changed text appears
    // from the next call on.
    LayoutLoader::instance().removeFromCache("cached");
    EXPECT_EQ(std::static_pointer_cast<Text>(LayoutLoader::instance().createNode("cached"))->getString(), "second");
}

TEST_F(LayoutFileTest, FilesWhoseTimelineNothingUsesLeaveTheCache) {
    TempLayoutRoot files;
    // A timeline with a duration but no tracks is enough: createTimeline() gives an object for it,
    // and the file counts as one that has a timeline.
    const std::string animated = R"({"root": {"kind": "Node", "name": "r"}, "timeline": {"duration": 10}})";
    files.write("unused", animated);
    files.write("playing", animated);
    files.write("still", R"({"root": {"kind": "Node", "name": "r"}})");
    auto& loader = LayoutLoader::instance();
    // The returned tree is dropped at once, yet the parsed file stays cached. Building a node does
    // not count as using the file's timeline.
    ASSERT_NE(loader.createNode("unused"), nullptr);
    ASSERT_NE(loader.createNode("still"), nullptr);
    // Held in a variable on purpose: this reference is what keeps "playing" in the cache through
    // the first clean-up.
    TimelinePtr playing = loader.createTimeline("playing");
    ASSERT_NE(playing, nullptr);

    // Of the three cached files only "unused" qualifies. The count is exact, so any other cached
    // file with an idle timeline, left over from elsewhere, would break it.
    EXPECT_EQ(loader.removeUnusedTimelines(), 1u);
    EXPECT_FALSE(loader.isCached("unused"));
    EXPECT_TRUE(loader.isCached("playing")) << "a live timeline uses it";
    EXPECT_TRUE(loader.isCached("still")) << "no timeline to drop";

    // Gives up the test's reference, so the file that was spared before is now the single one to
    // go.
    playing.reset();
    EXPECT_EQ(loader.removeUnusedTimelines(), 1u);
    EXPECT_FALSE(loader.isCached("playing"));
    // A dropped file loads again from disk.
    EXPECT_NE(loader.createNode("unused"), nullptr);
    EXPECT_TRUE(loader.isCached("unused"));
}

TEST_F(LayoutFileTest, CreateTimelineRunsOnATreeBuiltFromTheSameFile) {
    NodePtr root = LayoutLoader::instance().createNode("sample/all_widgets");
    // The tree and the timeline come from two separate calls and are joined only by runAction()
    // below.
    TimelinePtr timeline = LayoutLoader::instance().createTimeline("sample/all_widgets");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(timeline, nullptr);
    scene->addChild(root);
    root->runAction(timeline);
    // play() reports whether it could start, and a failure must end the test here, as the position
    // would not have moved.
    ASSERT_TRUE(timeline->play("show", false));
    step(16);
    auto sprite = findNodeByName(root.get(), "Sprite_1");
    // Frame 16 of a 0 -> 20 move over frames 0..30 (sine out).
    EXPECT_GT(sprite->getPositionY(), 16.0f * 20.0f / 30.0f);
    // A straight-line move would stand at 16 x 20 / 30 = 10.67 and the sine-out curve at about
    // 14.86. The lower bound rules out missing easing, and this upper one a move that has already
    // finished.
    EXPECT_LT(sprite->getPositionY(), 20.0f);

    LogCapture log;
    TempLayoutRoot files;
    files.write("still", R"({"root": {"kind": "Node"}})");
    // A file without a timeline is no fault: the answer is null and nothing is logged.
    EXPECT_EQ(LayoutLoader::instance().createTimeline("still"), nullptr);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(LayoutFileTest, AsyncLoadCompletesOnALaterFrame) {
    // An optional tells "not called yet" from any result code. The callback writes to these locals
    // by reference, so they must outlive it; the step() below makes it run before the test ends.
    std::optional<LayoutLoadResult> code;
    NodePtr node;
    const LayoutLoadHandle h =
        LayoutLoader::instance().loadAsync("sample/all_widgets", withTimeline(), [&](auto c, LayoutResult r) {
            code = c;
            node = r.node;
        });
    // Checked before any frame has run: loadAsync() must not call back from inside itself, so
    // callers can store the handle first.
    EXPECT_FALSE(code.has_value());
    EXPECT_TRUE(LayoutLoader::instance().isLoading(h));
    step();
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, LayoutLoadResult::Ok);
    EXPECT_NE(seekWidgetByName(node.get(), "button_Start"), nullptr);
    EXPECT_FALSE(LayoutLoader::instance().isLoading(h));
    // A finished load can no longer be cancelled, and its old handle is answered with false.
    EXPECT_FALSE(LayoutLoader::instance().cancelLoadAsync(h));
}

TEST_F(LayoutFileTest, AsyncLoadOfAMissingFileReportsNotFoundOnALaterFrame) {
    LogCapture log;
    std::optional<LayoutLoadResult> code;
    LayoutLoader::instance().loadAsync("sample/none", {}, [&](auto c, LayoutResult r) {
        code = c;
        EXPECT_EQ(r.node, nullptr);
    });
    // Neither the error nor the callback may come early: the missing file is reported during the
    // step, not by the call.
    EXPECT_TRUE(log.errors.empty());
    step();
    // Comparing the optional directly also covers a callback that never ran, since an empty
    // optional equals no code.
    EXPECT_EQ(code, LayoutLoadResult::NotFound);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(LayoutFileTest, CancelledAsyncLoadNeverCompletes) {
    int calls = 0;
    const LayoutLoadHandle h =
        LayoutLoader::instance().loadAsync("sample/all_widgets", {}, [&](auto, auto) { ++calls; });
    // A second load stays unaffected by the cancel of the first.
    bool otherDone = false;
    // The flag is set only by an Ok result, so the second load must both complete and succeed.
    LayoutLoader::instance().loadAsync("sample/effect_anim", {},
                                       [&](auto c, auto) { otherDone = c == LayoutLoadResult::Ok; });
    EXPECT_TRUE(LayoutLoader::instance().cancelLoadAsync(h));
    // The first cancel has already removed the load, so a repeat finds nothing to stop.
    EXPECT_FALSE(LayoutLoader::instance().cancelLoadAsync(h));
    // Five frames, while the test above sees its load complete after one, so a callback that
    // slipped past the cancel would have time to run.
    step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(otherDone);
}

TEST_F(LayoutFileTest, OutsideKindGetsBasePropertiesAndItsOwn) {
    // A node type the loader does not know by itself, with one field that only its own setter can
    // fill.
    struct Marker : Node {
        std::string look;
    };
    // The arguments are the new kind's name, the kind whose properties it takes over, a factory
    // and a setter for its own keys. Neither lambda captures anything, so the registration holds
    // no reference to this test's locals.
    LayoutLoader::instance().registerKind(
        "Marker", "Node", [] { return std::make_shared<Marker>(); },
        [](Node& n, std::string_view key, const LayoutValue& v) {
            // Returning false means "not mine". It is the answer for a foreign key and for a
            // "look" that is no string, and checking the type first keeps asString() from being
            // called on another type.
            if (key != "look" || v.type() != LayoutValue::Type::String) return false;
            // The cast relies on the factory above: nodes of this kind are created as Marker.
            static_cast<Marker&>(n).look = v.asString();
            return true;
        });
    TempLayoutRoot files;
    files.write("marker",
                R"({"root": {"kind": "Marker", "name": "m", "position": [3, 4], "look": "star", "shine": 1}})");
    LogCapture log;
    // The cast gives null both when loading fails and when the tree was not made by the registered
    // factory.
    auto m = std::dynamic_pointer_cast<Marker>(LayoutLoader::instance().createNode("marker"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->look, "star");
    EXPECT_EQ(m->getPosition(), Vec2(3, 4));
    // "position" is taken by the base kind and "look" by the setter. "shine" is taken by neither,
    // which costs a warning but not the load.
    EXPECT_EQ(log.warningsWith("shine"), 1u);
}

}  // namespace
