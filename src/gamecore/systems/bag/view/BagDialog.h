// What the bag's dialogs share: each is opened by its window name (the bag's
// descriptor declares them).
// Game thread only.
#pragma once

#include <memory>

#include "common/ui/UIManager.h"

namespace bagdialog {

// The dialog W shown; nothing when the manager gave none.
template <typename W>
std::shared_ptr<W> show() {
    return UIManager::instance().showWindowAs<W>(W::kWindowName);
}

}  // namespace bagdialog
