// The words of the confirm box "TanchuangTips" (the level-up pill's offer,
// the two-button questions) as the player reads them: the texts of its rich
// text block in order, "" while the box is not open.
#pragma once

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/role/view/TanchuangTips.h"
#include "tests/support/RichTextWords.h"

namespace testsupport {

inline std::string confirmText() {
    auto win = std::dynamic_pointer_cast<TanchuangTips>(UIManager::instance().find_window(TanchuangTips::kWindowName));
    if (!win || !win->textBlock()) return {};
    return richTextWords(*win->textBlock());
}

}  // namespace testsupport
