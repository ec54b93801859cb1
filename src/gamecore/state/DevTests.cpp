/*
 * Keeps the developer tests in one map from name to shared entry, which add fills and find and
 * entries read. loadTestModules registers the built-in test once, guarded by g_modulesLoaded, and
 * clear resets the map and that flag together.
 */
#include "gamecore/state/DevTests.h"

#include <map>
#include <utility>

#include "common/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"

namespace {

std::map<std::string, std::shared_ptr<testEntry>, std::less<>>& registry() {
    // std::less<> lets find search with a string_view without building a string.
    static std::map<std::string, std::shared_ptr<testEntry>, std::less<>> entries;
    return entries;
}

bool g_modulesLoaded = false;

// A line of text in the middle of the screen.
void helloStart(engine::Node& root) {
    auto text = engine::Text::create(test::kHelloText, "", 28.0f);
    text->setName("hello_text");
    text->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = engine::Director::instance().getWinSize();
    text->setPosition({size.width * 0.5f, size.height * 0.5f});
    root.addChild(text);
}

}  // namespace

void test::add(std::string name, std::function<void(engine::Node&)> startTest, std::function<void()> endTest) {
    if (name.empty()) {
        Log::logError("test.add: a developer test needs a name");
        return;
    }
    auto entry = std::make_shared<testEntry>();
    entry->name = name;
    entry->startTest = std::move(startTest);
    entry->endTest = std::move(endTest);
    // The name can be moved only now, after entry->name took its copy. Replacing an entry swaps
    // the pointer, so a holder of the old one keeps a valid object.
    registry()[std::move(name)] = std::move(entry);
}

std::vector<std::shared_ptr<testEntry>> test::entries() {
    std::vector<std::shared_ptr<testEntry>> out;
    for (const auto& [name, entry] : registry()) out.push_back(entry);
    return out;
}

std::shared_ptr<testEntry> test::find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

void test::loadTestModules() {
    if (g_modulesLoaded) return;
    g_modulesLoaded = true;
    add(kHelloTest, &helloStart, [] { Log::print("test.hello: ended"); });
}

void test::clear() {
    registry().clear();
    // Without this reset, loadTestModules would return early and the built-in test could not come
    // back.
    g_modulesLoaded = false;
}
