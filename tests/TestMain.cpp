// The main of every test program: the ports and the features are installed
// as the client's start-up installs them, and the window table as the
// loading state installs it, so that the code under test asks the same
// implementations and opens the same windows it does in play.
// tests/assembly runs without this main: it checks that the start-up itself
// installs every port and every feature.
#include <gtest/gtest.h>

#include "application/Ports.h"
#include "gamecore/register/FeatureList.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    assembly::installPorts();
    assembly::installFeatures();
    assembly::installWindowTable();
    return RUN_ALL_TESTS();
}
