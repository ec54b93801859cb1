/*
 * Declines every decision, which leaves the idle child to its own idle step.
 */
#include "gamecore/ai/ChildAI.h"

bool ChildAI::think() {
    return false;
}
