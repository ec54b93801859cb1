// What a stand-in does for an operation whose feature rule is not built yet
// (a HUD entry that follows the hero's level, a money label, a camp view):
// it notes the call, "Owner::operation" followed by the values it was given
// ("yaoshoulieshamodel::requestFengMoData 3"). The last notes are kept in
// order, so a developer (and a test) can see which features were asked and
// in which order; nothing else happens. Game thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/Log.h"

class StandInCalls {
public:
    static constexpr std::size_t kKept = 128;

    template <typename... Values>
    static void note(std::string_view call, const Values&... values) {
        auto& calls = store();
        calls.push_back(Log::join(call, values...));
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
