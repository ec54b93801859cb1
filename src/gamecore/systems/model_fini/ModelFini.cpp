#include "gamecore/systems/model_fini/ModelFini.h"

#include <exception>

#include "common/Log.h"

void ModelFini::allModelFini() {
    Log::release_print(kMarker);
    const int failed = runSteps(steps());
    if (failed > 0) Log::logError("ModelFini:allModelFini", failed, "reset(s) failed");
}

int ModelFini::runSteps(const std::vector<Step>& table) {
    lastPass_.clear();
    int failed = 0;
    for (const Step& step : table) {
        const std::string name = std::string(step.model) + ":" + step.operation;
        const bool ran = step.exists == nullptr || step.exists();
        lastPass_.push_back({name, ran});
        if (!ran) continue;
        try {
            step.run();
        } catch (const std::exception& e) {
            ++failed;
            Log::logError("ModelFini:", step.model, step.operation, "failed:", e.what());
        } catch (...) {
            ++failed;
            Log::logError("ModelFini:", step.model, step.operation, "failed");
        }
    }
    return failed;
}
