/*
 * Measures a count-down against the server clock instead of adding up ticks, so late ticks do not
 * stretch it, and draws the big digit as a label that removes itself when its animation ends.
 */
#include "gamecore/systems/jingjichang/view/DuelCounts.h"

#include <string>

#include "common/helpers/EngineGlobal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/model/GameModel.h"

namespace {
double clockNow() {
    return GameModel::instance().getServerTimeStamp();
}
}  // namespace

void ClockCount::start(double seconds) {
    end_ = clockNow() + seconds;
    shown_ = seconds;
    startedPositive_ = seconds > 0;
}

std::optional<double> ClockCount::tick() {
    // Tests the value shown last, so 0 still reaches the screen: started with 2 at clock 100,
    // ticks at 101 and 102 give 1 and 0, and the one at 103 gives nothing.
    if (shown_ <= 0) return std::nullopt;
    shown_ = end_ - clockNow();
    return shown_;
}

namespace duelcounts {

void createCountDownAnimate(engine::Node& parent, int number) {
    using namespace engine;
    auto label = TextAtlas::create(std::to_string(number), kDigitSheet, kDigitSize, kDigitSize, "0");
    label->setName(kDigitName);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The centre is a screen point, so it is converted to the parent's own space before the label
    // can use it.
    const Vec2 centre = parent.convertToNodeSpace(Vec2(WIN_SIZE.width / 2, WIN_SIZE.height / 2));
    label->setPosition(centre);
    label->setScale(kDigitScale);
    parent.addChild(label, kDigitZOrder);
    label->runAction(Sequence::create({ScaleTo::create(kDigitSeconds, kDigitScale / 10.0f), Hide::create(),
                                       RemoveSelf::create()}));
}

}  // namespace duelcounts
