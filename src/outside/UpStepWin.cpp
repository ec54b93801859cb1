/*
 * Switches a window between seven lines and shows each line's red flag on its tab, with the chosen
 * line's flag repeated on the web button. Flags are read from the UpStepLines port at each refresh
 * and not stored here, so a change appears only after a selection or one of the refresh calls.
 * Line numbers start at 1, while the tab and label arrays start at 0.
 */
#include "outside/UpStepWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outside/StandInCalls.h"
#include "outside/UpStepLines.h"

namespace {

const engine::Color3B kTitleNormal{0xFF, 0xF1, 0xC4};
const engine::Color3B kTitleSelected{0x81, 0x38, 0x0D};

// With nothing installed in the port, every flag reads as down.
bool webNotice(int line) {
    auto* lines = UpStepLines::port.get();
    return lines && lines->webNotice(line);
}

}  // namespace

UpStepWin::UpStepWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    for (int line = 1; line <= kLines; ++line) {
        auto& tab = tabs_[static_cast<std::size_t>(line - 1)];
        tab = requiredWidget<engine::Button>(fmt::format("Button_line{}", line));
        tab->addClickEventListener([this, line](engine::Widget*) { selectLine(line); });
    }
    lineName_ = requiredWidget<engine::Text>("Text_line");
    shenluo_ = requiredWidget<engine::Button>("Button_shenluo");
    shenluo_->addClickEventListener([this](engine::Widget*) { onShenLuo(); });
    const int* first = std::any_cast<int>(&param);
    // Zero means no line is chosen yet, so the first selectLine has no old tab to restore. The
    // tabs, label and web button must all be set by then, since selectLine uses them.
    line_ = 0;
    selectLine(first && *first >= 1 && *first <= kLines ? *first : 1);
}

void UpStepWin::selectLine(int line) {
    if (line < 1 || line > kLines) return;
    // The old tab is reset before the new one is marked, so choosing the current line again still
    // leaves it highlighted.
    if (line_ >= 1) {
        tabs_[static_cast<std::size_t>(line_ - 1)]->loadTextureNormal(kTabNormal);
        tabs_[static_cast<std::size_t>(line_ - 1)]->setTitleColor(kTitleNormal);
    }
    line_ = line;
    tabs_[static_cast<std::size_t>(line - 1)]->loadTextureNormal(kTabSelected);
    tabs_[static_cast<std::size_t>(line - 1)]->setTitleColor(kTitleSelected);
    lineName_->setString(kLabels[static_cast<std::size_t>(line - 1)]);
    for (int k = 1; k <= kLines; ++k) refreshDot(k);
}

void UpStepWin::onShenLuo() {
    if (auto* lines = UpStepLines::port.get()) lines->enterWeb(line_);
}

void UpStepWin::updateBtnState() {
    StandInCalls::note("UpStepWin::updateBtnState");
    for (int k = 1; k <= kLines; ++k) refreshDot(k);
}

void UpStepWin::updateTotalMoneyData(int tab, int id) { StandInCalls::note("UpStepWin::updateTotalMoneyData", tab, id); }

void UpStepWin::flushCriticalImage() { StandInCalls::note("UpStepWin::flushCriticalImage"); }

void UpStepWin::setNoticeState(int line) {
    StandInCalls::note("UpStepWin::setNoticeState", line);
    refreshDot(line);
}

// Callers may pass any number: one outside 1 to 7 changes nothing. The web button follows only
// line_, so selectLine must store the new line before refreshing.
void UpStepWin::refreshDot(int line) {
    if (line < 1 || line > kLines) return;
    const bool on = webNotice(line);
    tabs_[static_cast<std::size_t>(line - 1)]->setNoticeVisibleState(on);
    if (line == line_) shenluo_->setNoticeVisibleState(on);
}
