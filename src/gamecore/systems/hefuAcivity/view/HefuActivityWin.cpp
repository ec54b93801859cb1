/*
 * Binds the shared event container window to HeFuActivityModel; the constructor passes everything
 * on and adds no behaviour of its own.
 */
#include "gamecore/systems/hefuAcivity/view/HefuActivityWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"

HefuActivityWin::HefuActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : EventContainerWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                        HeFuActivityModel::instance()) {}
