// What the bag's dialogs share: each is opened by its window name, made known
// to the window manager on first use.
// Game thread only.
#pragma once

#include <memory>

#include "common/ui/UIManager.h"

namespace bagdialog {

// The dialog W shown (registered first when the manager does not know its
// name); nothing when the manager gave none.
template <typename W>
std::shared_ptr<W> show() {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(W::kWindowName)) W::registerWindow();
    return ui.showWindowAs<W>(W::kWindowName);
}

}  // namespace bagdialog
