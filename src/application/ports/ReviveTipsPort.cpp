// The revive prompts of the role feature.
#include <memory>
#include <utility>

#include "application/ports/PortImpls.h"
#include "common/ui/UIManager.h"
#include "gamecore/control/ReviveTips.h"
#include "gamecore/systems/role/view/FuhuoTips.h"
#include "gamecore/systems/role/view/SkillResetTips.h"

namespace assembly {

namespace {

// Opens the window anew: one already open is hidden first.
template <typename T>
std::shared_ptr<T> reopen(const char* name) {
    // Hiding comes before showing, so showWindow is never asked for a window that find_window
    // still reports as open.
    auto& ui = UIManager::instance();
    if (ui.find_window(name)) ui.hide_window(name);
    // The result is null when no window came up or when it is of another type than T, so callers
    // must check it.
    return std::dynamic_pointer_cast<T>(ui.showWindow(name));
}

// Each prompt has its own window, and reopen hides only the one it is about to show. The two do
// not replace each other.
class RoleReviveTips final : public ReviveTips {
public:
    void showCountdown(const std::string& title, std::function<void()> onRevive, int seconds) override {
        auto win = reopen<SkillResetTips>(SkillResetTips::kWindowName);
        // On this path onRevive is discarded without being called, and the caller is not told.
        if (!win) return;
        win->showImmediatelyfuhuoTips(title, std::move(onRevive), seconds);
    }
    void showKnockDown(const RichLabel& killer, const std::string& title, int gap, int seconds, int type,
                       int waitFlag) override {
        auto win = reopen<FuhuoTips>(FuhuoTips::kWindowName);
        if (!win) return;
        win->initView(killer, title, gap, seconds, type, waitFlag);
    }
    // Takes down the countdown window only; a knock-down prompt is left as it is.
    void hideCountdown() override { UIManager::instance().hide_window(SkillResetTips::kWindowName); }
};

}  // namespace

void installReviveTips() {
    static RoleReviveTips tips;
    ReviveTips::port.install(tips);
}

}  // namespace assembly
