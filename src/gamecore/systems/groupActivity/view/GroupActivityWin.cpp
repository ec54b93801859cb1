/*
 * Binds the shared container window to GroupActivityModel and registers two pages that differ only
 * in name and layout. A page keeps the window name and setting id from its arguments, then loads
 * its layout.
 */
#include "gamecore/systems/groupActivity/view/GroupActivityWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"

GroupActivityWin::GroupActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : ActTypeContainerWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                          GroupActivityModel::instance()) {}

// The makers capture nothing and build a new page per call, so they can outlive this function.
void WorldCupGuessLayer::registerPages() {
    EventPageRegistry::add("WorldCupGuess_16_Layer", [](const EventPageArgs& args) {
        return std::make_unique<WorldCupGuessLayer>(args, "csd/groupActivity/WorldCupGuess_16_Layer");
    });
    EventPageRegistry::add("WorldCupGuess_win_Layer", [](const EventPageArgs& args) {
        return std::make_unique<WorldCupGuessLayer>(args, "csd/groupActivity/WorldCupGuess_win_Layer");
    });
}

WorldCupGuessLayer::WorldCupGuessLayer(const EventPageArgs& args, const char* layout)
    : winName_(args.winName), settingId_(args.settingId) {
    loadView(layout);
}
