// The real start-up installs every port of the program. This program runs
// without the test main that installs them (tests/TestMain.cpp), so what the
// start-up leaves out stays out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Port.h"
#include "tests/state/StateTest.h"

namespace {

class StartUpPorts : public statetest::StateTest {};

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += name + " ";
    return text;
}

TEST_F(StartUpPorts, TheStartUpInstallsEveryPortTheProgramHas) {
    ASSERT_FALSE(PortSlot::all().empty());
    ASSERT_EQ(PortSlot::missing().size(), PortSlot::all().size())
        << "a port was installed before the start-up: " << joined(PortSlot::missing());

    UpdateManager::instance().setFinishAtOnce(true);
    application::run();
    ASSERT_EQ(stateId(), "loginState");

    EXPECT_EQ(PortSlot::missing(), std::vector<std::string>{})
        << "the start-up leaves these ports uninstalled: " << joined(PortSlot::missing());
    EXPECT_FALSE(log->contains("is not installed")) << log->text();
}

}  // namespace
