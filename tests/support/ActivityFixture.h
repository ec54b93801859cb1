// What the fixtures of the timed-activity windows (offers, recharge
// promotions, draws) share over a fixture with the loopback game-server peer
// (`deliver`, `capture`, `registry`, `useShippedLayouts`): the shipped layout
// folders, the hero's level through the property message, an activity
// running in the client's schedule, the frames the client sent, and the open
// window of a name.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "outside/yunyingtimemodel.h"
#include "tests/support/Pump.h"
#include "tests/support/SentCapture.h"
#include "tests/support/WireBody.h"

namespace testsupport {

inline constexpr double kWeek = 7 * 86400.0;

// An award on the wire: bind, count, id, type.
inline Body& award(Body& b, int id, int count = 1, int type = 0) {
    return b.u8(1).i32(count).i32(id).u8(static_cast<std::uint8_t>(type));
}

template <typename Base>
class ActivityFixture : public Base {
protected:
    void useShippedLayoutFolders(std::initializer_list<const char*> folders) {
        for (const char* folder : folders) this->useShippedLayouts(folder);
    }
    // The hero (role `id`) with a level, through the property message.
    void heroLevel(int level, std::int64_t id = 4242) {
        if (!this->registry().get_player_avatar()) this->registry().create_player_avatar(id);
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        this->deliver(0, 7, Body().u8(1).u8(row).i32(level));
    }
    // The activity runs from `start` seconds from now for `length` seconds.
    static void running(int id, int conf = 1, double start = -3600, double length = kWeek) {
        const double now = GameModel::instance().getServerTimeStamp();
        yunyingtimemodel::instance().setRunning(id, true, conf, now + length, now + start);
    }
    std::vector<SentFrame> sentOf(int sys) { return this->capture->sentOf(sys); }
    std::vector<SentFrame> sentOf(int sys, int sub) { return this->capture->sentOf(sys, sub); }
    // What was sent once the frames in flight have reached the peer.
    std::vector<SentFrame> sentSettled(int sys) {
        settle();
        return sentOf(sys);
    }
    std::vector<SentFrame> sentSettled(int sys, int sub) {
        settle();
        return sentOf(sys, sub);
    }
    template <typename W>
    static std::shared_ptr<W> windowOf(const char* name) {
        return std::dynamic_pointer_cast<W>(UIManager::instance().find_window(name));
    }

private:
    static void settle() { pumpUntil([] { return false; }, std::chrono::milliseconds(100)); }
};

}  // namespace testsupport
