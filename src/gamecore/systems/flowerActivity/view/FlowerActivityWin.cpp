/*
 * Binds the general act-type window to the flower model; menu, tabs, title and background all come
 * from the base class. The model is fetched by instance() when the window is built.
 */
#include "gamecore/systems/flowerActivity/view/FlowerActivityWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/flowerActivity/view/FlowerLayer.h"
#include "gamecore/systems/flowerActivity/view/FlowerRank.h"

FlowerActivityWin::FlowerActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : ActTypeContainerWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                          FlowerActivityModel::instance()) {}
