#include "tests/lottery/LotteryTest.h"

namespace lotterytest {

void LotteryTest::lotteryWindows() {}

}  // namespace lotterytest
