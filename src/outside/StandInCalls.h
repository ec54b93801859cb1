// What a stand-in does for an operation whose feature rule is not built yet
// (a HUD entry that follows the hero's level, a money label, a camp view):
// it notes the call. The last notes are kept in order, so a developer (and a
// test) can see which features were asked and in which order; nothing else
// happens. Game thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class StandInCalls {
public:
    static constexpr std::size_t kKept = 128;

    static void note(std::string_view call) {
        auto& calls = store();
        calls.emplace_back(call);
        if (calls.size() > kKept) calls.pop_front();
    }
    static std::vector<std::string> recent() {
        const auto& calls = store();
        return {calls.begin(), calls.end()};
    }
    static void clear() { store().clear(); }

private:
    static std::deque<std::string>& store() {
        static std::deque<std::string> calls;
        return calls;
    }
};
