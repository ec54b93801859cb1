// Fixture of the helper tests: a fresh headless director with a running
// scene (frames driven with a fixed step), and checks that every test leaves
// the timer and callback registries empty.
#pragma once

#include <gtest/gtest.h>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "tests/engine/EngineTest.h"

namespace helperstest {

class HelpersTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        EXPECT_EQ(Timer::runningCount(), 0u) << "a test left timers registered";
        EXPECT_EQ(Callback::runningCount(), 0u) << "a test left callbacks registered";
        Log::silencePrint();
        enginetest::EngineTest::TearDown();
    }
};

}  // namespace helperstest
