// The scan of the window names the client can open: what it takes from the
// sources, the guide's table and the list of stand-in windows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/assembly/WindowNames.h"

namespace {

// Each line of the sample exercises a rule of scanSource, and the order of the lines counts: the
// location check further down expects "bagWin" on the fifth.
TEST(WindowNameScan, TakesWindowNamesAndLeavesWidgetsLayoutsAndTexts) {
    windownames::Uses names;
    std::set<std::string> widgets;
    windownames::scanSource(
        "static constexpr const char* kWindowName = \"zhizunbaoxiang\";\n"
        "static constexpr const char* kLayout = \"role/roleWin\";\n"
        "static constexpr const char* kNotOpen = \"未开启\";\n"
        "constexpr char kTipsWin[] = \"tipsWin\";\n"
        "    {\"bagBtn\", 1, \"bagWin\", [] {}},\n"
        "    ui.showWindow(\"yaoshoulayer\");\n"
        "    ui.showWindowAs<RankWin>(\"rankPanel\", 3);\n"
        "    auto p = seekWidgetByName(\"Panel_dailyWin\");\n"
        "    log(\"closeBtn\"); // \"commentWin\"\n"
        "    char q = '\"'; f(\"afterQuoteWin\");\n"
        "    p.windowClass = \"DailyActivityWin\"; show(\"TianChiWin\");\n"
        "    view_->setName(\"taskMiniWin\"); s.next = tablefile::text(row, \"nextWin\");\n",
        "x.cpp", names, widgets);
    std::set<std::string> found;
    for (const auto& [name, where] : names) found.insert(name);
    // "yaoshoulayer", "rankPanel" and "TianChiWin" lack the form of a window name and get in only
    // because an opener's bracket stands right before them. "DailyActivityWin" begins in upper
    // case and is merely assigned, so it stays out. "zhizunbaoxiang" is taken for its identifier,
    // kWindowName.
    EXPECT_EQ(found, (std::set<std::string>{"zhizunbaoxiang", "tipsWin", "bagWin", "yaoshoulayer", "rankPanel",
                                            "afterQuoteWin", "TianChiWin"}));
    EXPECT_EQ(names["bagWin"], "x.cpp:5");
    // In the last sample line "setName(" stands to the left of both literals, so both count as
    // widgets.
    EXPECT_EQ(widgets, (std::set<std::string>{"Panel_dailyWin", "taskMiniWin", "nextWin"}));

    const auto guide = windownames::inGuide(R"({"2": {"1": {"component_ui": "mainWin"}, "nextWin": "climbTowerWin"},
                                               "pos": "l"})",
                                            "guide.json");
    // "mainWin" sits inside two nested objects, which shows that the walk goes down; "pos" is not
    // a field that is read, so "l" adds nothing.
    EXPECT_EQ(guide.size(), 2u);
    EXPECT_TRUE(guide.count("mainWin") && guide.count("climbTowerWin"));
    // Text that does not parse gives one marker entry rather than an empty map, so begin() can be
    // dereferenced.
    EXPECT_TRUE(windownames::inGuide("{not json", "guide.json").begin()->first.find("not JSON") != std::string::npos);

    EXPECT_EQ(windownames::listedStandIns("## Other\n| `notThis` | x |\n## Stand-in windows\n\n| Name | What |\n"
                                          "|---|---|\n| `teamWin` | the team |\n| `vipWin` | VIP |\n## Next\n"
                                          "| `norThis` | y |\n"),
              (std::set<std::string>{"teamWin", "vipWin"}));
}

TEST(WindowNameScan, FindsAWindowNameWrittenOutsideTheListOfNames) {
    const auto declared = windownames::declaredNames("namespace winnames {\n"
                                                     "inline constexpr char bagWin[] = \"bagWin\";\n"
                                                     "inline constexpr char npcDialog[] = \"npcDialog\";\n"
                                                     "inline constexpr char roleWindow[] = \"roleWin\";\n"
                                                     "}\n",
                                                     "names.h");
    EXPECT_EQ(declared.size(), 3u);
    EXPECT_EQ(declared.at("npcDialog"), "names.h:3");
    EXPECT_EQ(declared.at("roleWin"), "names.h:4 (identifier differs)");

    const std::set<std::string> names{"bagWin", "npcDialog", "rankPanel"};
    EXPECT_EQ(windownames::copiesOf("    ui.showWindow(winnames::bagWin);\n"
                                    "    static constexpr const char* kDialog = \"npcDialog\";\n"
                                    "    rankPanel_ = requiredWidget<engine::Widget>(\"rankPanel\");\n"
                                    "    closeOn(requiredWidget<engine::Widget>(\"Panel_1\"), \"bagWin\");\n"
                                    "    // opens \"bagWin\"\n"
                                    "    log(\"bagWin opened\");\n",
                                    "x.cpp", names),
              (std::vector<std::string>{"x.cpp:2: \"npcDialog\"", "x.cpp:4: \"bagWin\""}));
}

}  // namespace
