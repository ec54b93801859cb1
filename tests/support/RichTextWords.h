// The words a rich text block reads: its text runs in order, and, when asked,
// each line break as "\n" (for a block whose lines matter, like a quest row's
// name and goal).
#pragma once

#include <string>

#include "engine/ui/RichText.h"

namespace testsupport {

inline std::string richTextWords(const engine::RichText& text, bool withLineBreaks = false) {
    std::string out;
    for (const auto& e : text.getElements()) {
        if (auto* run = dynamic_cast<engine::RichElementText*>(e.get())) out += run->getText();
        if (withLineBreaks && dynamic_cast<engine::RichElementNewLine*>(e.get())) out += "\n";
    }
    return out;
}

}  // namespace testsupport
