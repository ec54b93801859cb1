/*
 * Collects the reset steps of the installed features into one sorted table and runs them so that
 * one failing step does not stop the others. allModelFini takes the table from steps() and hands
 * it to runSteps, which returns the number of failures for a closing log line. The table is kept
 * between calls and rebuilt when the feature generation changes.
 */
#include "gamecore/systems/model_fini/ModelFini.h"

#include <algorithm>
#include <exception>

#include "common/Log.h"
#include "gamecore/model/Feature.h"

// Returns a reference to one shared table whose contents are replaced on a rebuild, so a caller
// must not hold on to its elements across a change of the installed features. Step keeps its names
// as string views, so the text behind them must outlive the table.
const std::vector<ModelFini::Step>& ModelFini::steps() {
    static std::vector<Step> table;
    static std::size_t builtFor = 0;
    // Generation 0 equals the initial value of builtFor, so it gives the empty table without
    // collecting anything.
    if (builtFor == feature::generation()) return table;
    builtFor = feature::generation();
    std::vector<const feature::Reset*> all;
    for (const feature::Descriptor* f : feature::installed()) {
        for (const feature::Reset& r : f->resets) all.push_back(&r);
    }
    // The sort is stable, so steps with an equal position keep the order in which their features
    // and resets were listed, and the reset order is the same on each build.
    std::stable_sort(all.begin(), all.end(),
                     [](const feature::Reset* a, const feature::Reset* b) { return a->step < b->step; });
    table.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const feature::Reset& r = *all[i];
        // After sorting, equal positions are neighbours, so comparing with the previous entry
        // finds every clash. Both steps stay in the table: positions 10, 20, 20 log one error and
        // still give three steps.
        if (i > 0 && all[i - 1]->step == r.step) {
            Log::logError("ModelFini: step", r.step, "is taken by", all[i - 1]->model, "and", r.model);
        }
        table.push_back(Step{r.model, r.operation, r.exists, r.run});
    }
    return table;
}

void ModelFini::allModelFini() {
    Log::release_print(kMarker);
    const int failed = runSteps(steps());
    if (failed > 0) Log::logError("ModelFini:allModelFini", failed, "reset(s) failed");
}

// A step skipped because its model does not exist is not counted as failed: of three steps with
// one skipped and one throwing, the result is 1. Each step must have a run function, as only
// exists may be null.
int ModelFini::runSteps(const std::vector<Step>& table) {
    int failed = 0;
    for (const Step& step : table) {
        // The check comes before run and outside the try block, so it must not throw; an exception
        // from it would leave the loop and the later steps would not run.
        if (step.exists != nullptr && !step.exists()) continue;
        // The try block surrounds a single step, so an exception ends only that step. The second
        // handler catches thrown values that are not derived from std::exception and so have no
        // message to log.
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
