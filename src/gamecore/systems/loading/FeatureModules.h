// The feature-module list of the enter-game loading window and what loading
// a module means in this client.
//
// The list is the table res/data/config/loading/systems_init_list.json (read
// on first use): {"systems_init_list": ["gamecore/systems/bag/model/ItemModel", ...]},
// the feature modules in loading order, each named by its header's path.
// Loading a module runs its first-use step: it creates the singletons of the
// models and controllers that the module declares, so the work of building
// them is spread over the frames of the loading window. No handler is
// registered by loading; registerAllProtocol of PacketRegister does that
// once the whole list is loaded. A name this build does not know is logged
// and loads nothing.
//
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class FeatureModules {
public:
    FeatureModules() = delete;

    using Step = std::function<void()>;

    static constexpr const char* kTableFile = "res/data/config/loading/systems_init_list.json";

    // The module paths in loading order (empty, logged, when the table cannot be read).
    static const std::vector<std::string>& list();
    // Loads one module (its first-use step); false when the name is unknown (logged).
    static bool load(std::string_view path);
    // The modules of this build by path: those of the installed features
    // (gamecore/model/Feature.h).
    static const std::map<std::string, Step, std::less<>>& knownModules();

    // Forgets the list read: the next list() reads the table again.
    static void reset();
};
