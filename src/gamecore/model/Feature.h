// What a feature brings to the client, declared once in its own folder (the
// folder's <folder>Feature.cpp): the modules the enter-game loading window
// loads for it, the registrations of its message handlers, its windows by
// name with their classes, its steps of the model reset, and what it sets up
// once at start-up. The assembly keeps the one list of every feature
// (gamecore/register/FeatureList.cpp) and installs it at start-up; the
// loading window, the handler registration, the window manager's table and
// the model reset are built from that list, so a feature is wired by its
// descriptor and one line of the list.
//
//   namespace features {
//   const feature::Descriptor& rank() {
//       static const feature::Descriptor descriptor{
//           .name = "rank",
//           .modules = {{"gamecore/systems/rank/model/RankModel", [] { RankModel::instance(); }}},
//           .handlers = {{56, "RankModel", "init_equip_cc", [] { RankModel::instance().init_equip_cc(); }}},
//           .windows = {feature::window<RankWin>(RankModel::kWindowName, RankWin::kLayout)},
//       };
//       return descriptor;
//   }
//   }  // namespace features
//
// Handler registrations carry their row of registerAllProtocol and reset
// steps their position in the reset, so the features of the list may come in
// any order while both keep their fixed order.
//
// Game thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"

namespace feature {

// A module of the loading window's list (res/data/config/loading/systems_init_list.json),
// by the path the list names it with; loading it creates its singletons.
struct Module {
    std::string_view path;
    void (*load)();
};

// One call of registerAllProtocol: its row, the model and the method by name, and the call.
struct Handlers {
    int row;
    std::string_view model;
    std::string_view method;
    void (*call)();
};

// A window of the window manager's table: its name and its class.
struct Window {
    std::string name;
    UIManager::WindowClass windowClass;
};

// The class T under `name`, built from the layout file "res/ui/<layout>.json".
template <typename T>
Window window(std::string_view name, std::string_view layout, WINDOW_TYPE type = WINDOW_TYPE::NORMAL, int flag = 0) {
    return Window{std::string(name), UIManager::classOf<T>(std::string(layout), type, flag)};
}

// The empty stand-in window under `name`, for a name that docs/stand-ins.md lists.
inline Window standIn(std::string_view name, WINDOW_TYPE type = WINDOW_TYPE::NORMAL) {
    return window<StandInWin>(name, StandInWin::kLayoutPath, type);
}

// One step of the model reset: its position, the model and the operation by
// name, the existence check (none: the step runs always) and the call.
struct Reset {
    int step;
    std::string_view model;
    std::string_view operation;
    bool (*exists)();
    void (*run)();
};

struct Descriptor {
    // The feature's folder (docs/names.md gives its meaning).
    std::string_view name;
    std::vector<Module> modules = {};
    std::vector<Handlers> handlers = {};
    std::vector<Window> windows = {};
    std::vector<Reset> resets = {};
    // Run once when the window table is installed: the page makers of the
    // event containers, listeners that live as long as the program.
    std::vector<void (*)()> startUp = {};
};

// Installs the program's features (the assembly, at start-up); installing
// again replaces the list.
void install(std::vector<const Descriptor*> features);
// The installed features, in the order of the list; empty before install.
const std::vector<const Descriptor*>& installed();
// Grows by one with every install, so that a table built from the list can
// tell that it is out of date.
std::size_t generation();

}  // namespace feature
