/*
 * Declines every think and leaves the pet untouched.
 */
#include "gamecore/ai/PetAI.h"

bool PetAI::think() {
    return false;
}
