// The big notice in the middle of the screen: one at a time, a new one
// replaces the previous. For now it is not drawn: the module keeps the text
// it shows. Game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class CenterNotice {
public:
    CenterNotice() = delete;
    static void addBigTextNotice(std::string_view text);
    // The centre-screen notice of a refused operation (the same display).
    static void addNotice(std::string_view text) { addBigTextNotice(text); }
    // The notice shown last, none before the first.
    static const std::optional<std::string>& current();
    static void resetForTests();
};
