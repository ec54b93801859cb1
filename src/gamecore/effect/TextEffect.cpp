#include "gamecore/effect/TextEffect.h"

#include "common/Log.h"

namespace {
int g_pauses = 0;
}

void TextEffect::onPause() {
    ++g_pauses;
    Log::print("TextEffect.onPause");
}

int TextEffect::pauseCount() {
    return g_pauses;
}

void TextEffect::resetForTests() {
    g_pauses = 0;
}
