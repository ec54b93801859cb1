/*
 * Hosts a ZaDanBoard on the window's view and asks GuoQingZaDanModel for the data each time the
 * window is made; the window itself only owns the board and ends it.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/qiqiubaopo/view/QiqiubaopoWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "outside/yunyingtimemodel.h"

namespace {
int rareRow() {
    // Falls back to 1 when the activity has no record; read once, as the board is built.
    const auto* record = yunyingtimemodel::instance().getYunyingById(GuoQingZaDanModel::kSettingId);
    return record ? record->conf : 1;
}
}  // namespace

QiqiubaopoWin::QiqiubaopoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    board_ = std::make_unique<ZaDanBoard>(view, kFoundWord, rareRow());
    if (auto close = seekWidgetByName("closeBtn")) {
        close->addClickEventListenerEx(
            [](engine::Widget*) { UIManager::instance().hide_window(winnames::QiqiubaopoWin); });
    }
    // Asked after the board is made, so the board exists before an answer can arrive.
    auto& model = GuoQingZaDanModel::instance();
    model.requestZhaDanWinData();
    model.requestGetReWardData();
}

void QiqiubaopoWin::destroy() {
    if (board_) board_->destroy();
    GUIWindow::destroy();
}
