#include "gamecore/systems/common/ui/Toast.h"

namespace {
std::vector<std::string>& texts() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void Toast::show(std::string_view text, float /*seconds*/) {
    if (text.empty()) return;
    auto& list = texts();
    if (list.size() >= 100) list.erase(list.begin());
    list.emplace_back(text);
}

const std::vector<std::string>& Toast::shown() {
    return texts();
}

void Toast::resetForTests() {
    texts().clear();
}
