// The registry `test` of developer tests, shown by the developer test menu
// (testState, only with "test_mode"). Each entry has a name and, when it can
// be started from the menu, `startTest(root)`, which builds the test under
// the test root; `endTest` undoes what the test started besides its nodes
// (the menu removes everything under the root itself).
//
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

struct testEntry {
    std::string name;
    std::function<void(engine::Node& root)> startTest;
    std::function<void()> endTest;
};

class test {
public:
    test() = delete;

    // Adds or replaces the entry of that name.
    static void add(std::string name, std::function<void(engine::Node& root)> startTest,
                    std::function<void()> endTest = {});
    // Every entry, by name.
    static std::vector<std::shared_ptr<testEntry>> entries();
    static std::shared_ptr<testEntry> find(std::string_view name);

    // The developer test modules of this build; each registers its entry.
    // Once per run; later calls change nothing.
    static void loadTestModules();

    // Empties the registry, the built-in entry included.
    static void clear();

    // The built-in entry: a line of text under the test root.
    static constexpr const char* kHelloTest = "hello";
    static constexpr const char* kHelloText = "developer test";
};
