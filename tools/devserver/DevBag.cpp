/*
 * Turns units taken from bag stacks into furnace experience and levels, which level_ and exp_
 * carry from one request to the next.
 */
#include "tools/devserver/DevBag.h"

#include <fmt/format.h>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

constexpr std::uint8_t kSys = 7;

native::Frame unnumbered(std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, kSys, sub, body.data()};
}

}  // namespace

native::Frame DevBag::furnaceFrame() const {
    native::NetPacket out;
    out.writeInt(level_);
    out.writeInt(level_ * 150);
    // Has to equal the number of pairs in the loop below; at level 2 their values are 120, 12 and
    // 8.
    out.writeChar(std::int8_t{3});
    for (auto [type, per] : {std::pair{3, 60}, std::pair{5, 6}, std::pair{7, 4}}) {
        out.writeInt(type);
        out.writeInt(per * level_);
    }
    out.writeInt(exp_);
    out.writeInt(need());
    return unnumbered(22, out);
}

std::optional<DevBag::Answer> DevBag::handle(const native::Frame& request, DevItems& items, std::int32_t roleId) {
    if (request.systemId != kSys) return std::nullopt;
    if (request.subId == 21) return Answer{{furnaceFrame()}, fmt::format("the furnace at level {}", level_)};
    if (request.subId != 23) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int n = in.readChar();
    Answer a;
    int units = 0;
    for (int i = 0; i < n; ++i) {
        const auto series = static_cast<std::int64_t>(in.readUint64());
        // Only a series that yields a frame counts, so experience and reward follow the units
        // taken, not n.
        if (auto frame = items.takeFromStack(roleId, series, 1)) {
            a.frames.push_back(std::move(*frame));
            ++units;
        }
    }
    const int gained = units * kExpPerUnit;
    exp_ += gained;
    // need() depends on level_, so the subtraction comes before the step up. From a new furnace 7
    // units give 280: less 120 and 140, that leaves 20 at level 3. At the top need() is 0, and
    // only the level test ends the loop.
    while (level_ < kTopLevel && exp_ >= need()) {
        exp_ -= need();
        ++level_;
    }
    if (level_ >= kTopLevel) exp_ = 0;
    native::NetPacket result;
    result.writeInt(gained);
    const int rewards = units / 3;
    result.writeInt(rewards > 0 ? 1 : 0);
    if (rewards > 0) {
        result.writeInt(kRewardItem);
        result.writeInt(rewards);
    }
    a.frames.push_back(unnumbered(24, result));
    a.frames.push_back(furnaceFrame());
    a.log = fmt::format("smelted {} of {} units: {} experience, furnace level {}", units, n, gained, level_);
    return a;
}

}  // namespace devserver
