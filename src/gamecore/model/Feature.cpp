/*
 * Holds the installed feature list and its generation in one function-local static. Only the
 * pointers are stored, so each descriptor must outlive its place in the list.
 */
#include "gamecore/model/Feature.h"

#include <utility>

namespace feature {
namespace {

struct State {
    std::vector<const Descriptor*> features;
    std::size_t generation = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void install(std::vector<const Descriptor*> features) {
    state().features = std::move(features);
    ++state().generation;
}

const std::vector<const Descriptor*>& installed() {
    return state().features;
}

std::size_t generation() {
    return state().generation;
}

}  // namespace feature
