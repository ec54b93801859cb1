// Every shipped layout loads through the builder with unknown keys as errors
// (a misspelt key is otherwise a warning and the property silently missing:
// a list that does not clip draws over its window's frame), every window
// body among them is opaque, every captioned button has a face and every
// backdrop covers its window's body.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"
#include "tests/wincheck/LayoutRules.h"

namespace {

// Known faults: bodies (of windows, tips and cells) still short of opaque.
// Each is a fault to fix in its layout script; the test fails when one is
// fixed and still listed, so the list only shrinks. Add nothing to it.
const std::set<std::pair<std::string, std::string>> kKnownTranslucentBodies = {};

class ShippedLayouts : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ResourceFiles::setSearchPaths({"res"});
        loader().purgeCache();
        loader().setUnknownPropertiesFail(true);
    }
    void TearDown() override {
        loader().setUnknownPropertiesFail(false);
        loader().setRoot("");
        loader().purgeCache();
        engine::ResourceFiles::setSearchPaths({});
        engine::resetRenderCaches();
        EngineTest::TearDown();
    }
    static engine::LayoutLoader& loader() { return engine::LayoutLoader::instance(); }

    // Loads the shipped layouts whose path starts with one of `firsts` (to
    // spread the files over suites) and checks each.
    void checkLayouts(const std::string& firsts) {
        ASSERT_TRUE(std::filesystem::is_directory("res/ui")) << "the tests run from the project root";
        int checked = 0;
        for (const std::string& path : wincheck::shippedLayoutPaths(".")) {
            if (firsts.find(static_cast<char>(std::tolower(path[0]))) == std::string::npos) continue;
            ++checked;
            enginetest::LogCapture log;
            engine::LayoutResult result = loader().load(path);
            if (!result.ok()) {
                ADD_FAILURE() << path << ": the layout does not load: "
                              << (log.errors.empty() ? std::string("(no error logged)") : log.errors.front());
                continue;
            }
            std::set<std::string> found;
            for (const auto& f : wincheck::bodyOpacityFindings(path, *result.node)) {
                found.insert(f.widget);
                if (!kKnownTranslucentBodies.count({f.window, f.widget})) ADD_FAILURE() << wincheck::describe(f);
            }
            for (const auto& f : wincheck::bareButtonFindings(path, *result.node)) ADD_FAILURE() << wincheck::describe(f);
            for (const auto& f : wincheck::smallBackdropFindings(path, *result.node)) ADD_FAILURE() << wincheck::describe(f);
            for (const auto& [layout, widget] : kKnownTranslucentBodies) {
                if (layout == path && !found.count(widget)) {
                    ADD_FAILURE() << path << ": " << widget << " is opaque now: take it off the known findings";
                }
            }
            loader().purgeCache();
            engine::resetRenderCaches();
        }
        EXPECT_GT(checked, 0) << "no layout starts with one of \"" << firsts << "\"";
    }
};

TEST_F(ShippedLayouts, FromAToC) { checkLayouts("abc"); }
TEST_F(ShippedLayouts, FromDToL) { checkLayouts("defghijkl"); }
TEST_F(ShippedLayouts, FromMToZ) { checkLayouts("mnopqrstuvwxyz_0123456789"); }

// The checks themselves, on layouts made for the purpose.
class LayoutChecks : public ShippedLayouts {
protected:
    nativetest::TempDir dir;
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir.path() / "res/ui/check");
        nativetest::writeAll((dir.path() / "res/ui/check" / (name + ".json")).string(), text);
        loader().setRoot(dir.path());
    }
};

TEST_F(LayoutChecks, AnUnknownKeyFailsTheLoadInStrictModeOnly) {
    const std::map<std::string, std::string> cases = {
        {"panelKey", R"({"version": 1, "root": {"kind": "Layout", "name": "root", "size": [100, 100],
            "children": [{"kind": "ListView", "name": "list", "size": [50, 50], "clippingEnabled": true}]}})"},
        {"layoutKey", R"({"version": 1, "root": {"kind": "Layout", "name": "root", "size": [100, 100],
            "children": [{"kind": "Text", "name": "t", "layout": {"gravty": "left"}}]}})"},
    };
    for (const auto& [name, text] : cases) {
        write(name, text);
        {
            enginetest::LogCapture log;
            EXPECT_FALSE(loader().load("check/" + name).ok()) << name;
            EXPECT_TRUE(log.hasError("unknown")) << name << ": the error names the unknown key";
        }
        loader().setUnknownPropertiesFail(false);
        EXPECT_TRUE(loader().load("check/" + name).ok()) << name << ": outside the tests the key is only a warning";
        loader().setUnknownPropertiesFail(true);
        loader().purgeCache();
    }
    write("known", R"({"version": 1, "root": {"kind": "Layout", "name": "root", "size": [100, 100],
        "children": [{"kind": "ListView", "name": "list", "size": [50, 50], "clipping": true}]}})");
    auto result = loader().load("check/known");
    ASSERT_TRUE(result.ok());
    auto* list = dynamic_cast<engine::Layout*>(result.node->getChildByName("list").get());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isClippingEnabled());
}

TEST_F(LayoutChecks, ABodyShortOfOpaqueIsAFindingAndAVeilIsNot) {
    struct Case {
        int opacity;
        bool fillsRoot;
        bool finding;
    };
    const Case cases[] = {
        {245, true, true}, {240, true, true}, {201, true, true}, {255, true, false},
        {200, true, false}, {120, true, false}, {245, false, false},
    };
    for (const Case& c : cases) {
        auto root = engine::Layout::create();
        root->setContentSize({400, 300});
        auto body = engine::Layout::create();
        body->setName("Panel_bg");
        body->setContentSize(c.fillsRoot ? engine::Size{400, 300} : engine::Size{100, 100});
        body->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
        body->setBackGroundColorOpacity(static_cast<std::uint8_t>(c.opacity));
        root->addChild(body);
        const auto found = wincheck::bodyOpacityFindings("fixture", *root);
        EXPECT_EQ(found.size(), c.finding ? 1u : 0u) << "opacity " << c.opacity << (c.fillsRoot ? " filling" : "");
        if (!found.empty()) {
            EXPECT_EQ(found[0].widget, "Panel_bg");
            EXPECT_EQ(found[0].rule, "the body is opaque");
        }
    }
}

// A backdrop picture as large as its body passes; one centred on the body
// and smaller in either direction is a patch on the body's plain ground; a
// picture named so that stands off the centre is part of the window's art.
TEST_F(LayoutChecks, ABackdropSmallerThanItsBodyIsAFinding) {
    struct Case {
        const char* name;
        engine::Size size;
        engine::Vec2 position;
        float scale;
        bool finding;
    };
    const Case cases[] = {
        {"image_bg", {1000, 600}, {500, 300}, 1.0f, false},
        {"image_bg", {400, 240}, {500, 300}, 1.0f, true},   // the wall's first ground: a purple patch
        {"image_bg", {400, 240}, {500, 300}, 2.5f, false},  // the same picture scaled over the body
        {"Image_bg", {1000, 400}, {500, 300}, 1.0f, true},  // short in one direction only
        {"bg", {900, 560}, {500, 300}, 1.0f, false},        // a frame's width short: still the ground
        {"bg", {400, 240}, {760, 420}, 1.0f, false},        // off the centre: part of the art
        {"Image_role", {400, 240}, {500, 300}, 1.0f, false},
    };
    for (const Case& c : cases) {
        auto root = engine::Layout::create();
        root->setContentSize({1000, 600});
        auto picture = engine::ImageView::create();
        picture->setName(c.name);
        picture->ignoreContentAdaptWithSize(false);
        picture->setContentSize(c.size);
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPosition(c.position);
        picture->setScale(c.scale);
        root->addChild(picture);
        const auto found = wincheck::smallBackdropFindings("fixture", *root);
        EXPECT_EQ(found.size(), c.finding ? 1u : 0u)
            << c.name << " " << c.size.width << "x" << c.size.height << " at " << c.position.x << "," << c.position.y
            << " scaled " << c.scale;
        if (!found.empty()) {
            EXPECT_EQ(found[0].rule, "the backdrop covers the body");
        }
    }
}

}  // namespace
