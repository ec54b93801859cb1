/*
 * Holds one notice text in a function-local static, created on first use, overwritten by each
 * notice and returned by reference.
 */
#include "gamecore/systems/common/ui/CenterNotice.h"

namespace {
std::optional<std::string>& text() {
    static std::optional<std::string> shown;
    return shown;
}
}  // namespace

void CenterNotice::addBigTextNotice(std::string_view notice) {
    text() = std::string(notice);
}

const std::optional<std::string>& CenterNotice::current() {
    return text();
}

void CenterNotice::resetForTests() {
    text().reset();
}
