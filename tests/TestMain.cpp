// The main of every test program: the ports are installed as the client's
// start-up installs them, so that the code under test asks the same
// implementations it asks in play. tests/assembly runs without this main:
// it checks that the start-up itself installs every port.
#include <gtest/gtest.h>

#include "application/Ports.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    assembly::installPorts();
    return RUN_ALL_TESTS();
}
