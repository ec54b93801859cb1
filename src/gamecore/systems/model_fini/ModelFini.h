// The feature model reset: allModelFini returns every feature model to its
// state before a role entered the game, so that the next role after a
// return to the login screen starts from clean models, and stops the timers
// and callbacks the models run. Leaving the scene state calls it once per
// exit, on a return to login and on quit alike.
//
// The steps run in one fixed order (the table of steps(): the reset steps of
// every installed feature's descriptor, by their position). A step whose model
// was never created in this run is skipped without a trace; the steps
// without an existence check run always. A step that fails (throws) is
// logged and the next step runs.
//
// Game thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ModelFini {
public:
    ModelFini() = delete;

    // One step: the model, its reset operation, the existence check (none:
    // the step runs always) and the call.
    struct Step {
        std::string_view model;
        std::string_view operation;
        bool (*exists)();
        void (*run)();
    };

    // The marker line that starts every pass.
    static constexpr const char* kMarker = "ModelFini:allModelFini ------ reset every feature model";

    // Logs the marker, then runs the steps of the table in order.
    static void allModelFini();

    // The table, in reset order.
    static const std::vector<Step>& steps();

    // Runs the steps in order as allModelFini does (without the marker);
    // gives the number of steps that failed.
    static int runSteps(const std::vector<Step>& table);
};
