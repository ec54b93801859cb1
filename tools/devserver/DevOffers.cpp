/*
 * Answers the offer requests of system 151 and keeps the state behind them. handle() sorts a
 * request by its sub id, applies the claim or purchase to one of two twin states (child or rune,
 * blade or shield) and sends that state back whole. The timed offer list runs on its own path:
 * entryFrames() starts its clock and sets a due time, and tick() sends it once when that time
 * comes. The start of the offers is the one value that save() and restore() carry over; the other
 * state is not written out.
 */
#include "tools/devserver/DevOffers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr int kJustBegunKind = 1, kJustBegunStage = 1, kJustBegunKeep = 172800;
constexpr int kLaterKind = 4, kLaterStage = 2, kLaterLeft = 5000;
// Seconds between a hero's entry and the sending of the offer list.
constexpr double kListAfterEntry = 10.0;

struct Prize {
    int type, id, count;
};

// The wire order is count, id, type, the reverse of the struct: {15, 0, 888} goes out as 1, 888,
// 0, 15.
void writePrize(native::NetPacket& p, const Prize& a) {
    p.writeByte(1);
    p.writeInt(a.count);
    p.writeInt(a.id);
    p.writeByte(static_cast<std::uint8_t>(a.type));
}

void writePrizes(native::NetPacket& p, const std::vector<Prize>& list) {
    p.writeByte(static_cast<std::uint8_t>(list.size()));
    for (const auto& a : list) writePrize(p, a);
}

native::Frame frame(std::uint8_t sub, const native::NetPacket& p) { return native::Frame{0, 151, sub, p.data()}; }

// Positions are written 1-based, the numbering that claim() expects back: flags {2, 1} go out as
// 2, then 1, 2, then 2, 1.
void writeFlags(native::NetPacket& p, const std::vector<int>& flags) {
    p.writeByte(static_cast<std::uint8_t>(flags.size()));
    for (std::size_t k = 0; k < flags.size(); ++k) {
        p.writeByte(static_cast<std::uint8_t>(k + 1));
        p.writeByte(static_cast<std::uint8_t>(flags[k]));
    }
}

// A claim of a 1-based position: state 1 becomes 2.
bool claim(std::vector<int>& flags, int position) {
    // Position 0, which stands for a request without a body, is refused here before the
    // subtraction could wrap.
    if (position < 1 || static_cast<std::size_t>(position) > flags.size()) return false;
    auto& f = flags[static_cast<std::size_t>(position - 1)];
    if (f != 1) return false;
    f = 2;
    return true;
}

}  // namespace

// Both offers share one layout and differ in the state they read and the sub id they answer with.
native::Frame DevOffers::offerState(bool rune) const {
    const Flags& s = rune ? rune_ : child_;
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(s.giftCount));
    writeFlags(p, s.upStep);
    p.writeInt(s.consumed);
    writeFlags(p, s.consume);
    p.writeInt(s.openGrade);
    return frame(rune ? 224 : 219, p);
}

native::Frame DevOffers::offerAwards(bool rune) const {
    const Flags& s = rune ? rune_ : child_;
    native::NetPacket p;
    writePrizes(p, {{0, 38069, 2}, {15, 0, rune ? 888 : 666}});
    // The list lengths come from the state's flags, so the awards match the positions that
    // offerState() sends.
    p.writeByte(static_cast<std::uint8_t>(s.upStep.size()));
    for (std::size_t k = 0; k < s.upStep.size(); ++k) {
        p.writeByte(static_cast<std::uint8_t>(k + 1));
        const int n = static_cast<int>(k) + 1;
        // Amounts grow with the position: the second step gives 10, 4 and 200 of the first three
        // prizes, while the last stays at 1.
        writePrizes(p, {{0, 38001, 5 * n}, {0, 38056, 2 * n}, {15, 0, 100 * n}, {0, 38069, 1}});
    }
    p.writeByte(static_cast<std::uint8_t>(s.consume.size()));
    for (std::size_t k = 0; k < s.consume.size(); ++k) {
        p.writeByte(static_cast<std::uint8_t>(k + 1));
        const int n = static_cast<int>(k) + 1;
        writePrizes(p, {{0, 38056, 3 * n}, {15, 0, 50 * n}});
    }
    return frame(rune ? 228 : 223, p);
}

native::Frame DevOffers::offerList(double now) const {
    // Offers that never began are over.
    const double elapsed = offersFrom_ ? std::max(0.0, now - *offersFrom_) : kJustBegunKeep;
    // Whole seconds left, never below 0. After 100.7 seconds the two offers have 172700 and 4900
    // left; from second 5000 on the later one shows 0.
    const auto left = [elapsed](int keep) {
        return static_cast<std::int32_t>(std::max(0.0, keep - std::floor(elapsed)));
    };
    native::NetPacket p;
    p.writeByte(2);
    p.writeByte(kJustBegunKind);
    p.writeByte(kJustBegunStage);
    p.writeInt(left(kJustBegunKeep));
    p.writeByte(kLaterKind);
    p.writeByte(kLaterStage);
    p.writeInt(left(kLaterLeft));
    return frame(214, p);
}

native::Frame DevOffers::kindAwards(int kind) const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(kind));
    // Kinds other than kLaterKind, unknown ones and 0 included, are answered with the first
    // offer's stage.
    p.writeByte(static_cast<std::uint8_t>(kind == kLaterKind ? kLaterStage : kJustBegunStage));
    writePrizes(p, {{0, 38001, 10 + kind}, {0, 38056, 5}, {15, 0, 300}});
    return frame(216, p);
}

native::Frame DevOffers::soulState(bool shield) const {
    const Soul& s = shield ? shield_ : blade_;
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(s.isbuy));
    p.writeByte(static_cast<std::uint8_t>(s.cishu));
    // Unlike writeFlags(), both lists here have an int32 length and carry no positions, so their
    // order alone tells the entries apart.
    p.writeInt(static_cast<std::int32_t>(s.jinjie.size()));
    for (const auto& [got, stage] : s.jinjie) {
        p.writeByte(static_cast<std::uint8_t>(got));
        p.writeByte(static_cast<std::uint8_t>(stage));
    }
    p.writeInt(static_cast<std::int32_t>(s.consume.size()));
    for (int c : s.consume) p.writeByte(static_cast<std::uint8_t>(c));
    p.writeInt(s.consumed);
    p.writeByte(1);
    p.writeByte(0);
    p.writeByte(static_cast<std::uint8_t>(s.last));
    return frame(shield ? 147 : 134, p);
}

std::optional<DevOffers::Answer> DevOffers::handle(const native::Frame& request, double now) {
    if (request.systemId != 151) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int sub = request.subId;
    // Reads the position or kind from the body, 0 when the body is empty. It moves the read
    // position on, so call it once per request and keep the result.
    const auto index = [&] { return request.body.empty() ? 0 : static_cast<int>(in.readByte()); };
    if (sub >= 219 && sub <= 228) {
        // Two blocks of five sub ids with the same steps: 219 to 223 for the child offer, 224 to
        // 228 for the rune offer. Sub 226 is thus step 2 of the rune offer.
        const bool rune = sub >= 224;
        Flags& s = rune ? rune_ : child_;
        const char* name = rune ? "rune offer" : "child offer";
        switch (sub - (rune ? 224 : 219)) {
            case 0: return Answer{{offerState(rune)}, fmt::format("{}: the state sent", name)};
            case 1:
                if (s.giftCount > 0) --s.giftCount;
                return Answer{{offerState(rune)}, fmt::format("{}: the big gift bought, {} left", name, s.giftCount)};
            case 2: {
                const int i = index();
                const bool ok = claim(s.upStep, i);
                return Answer{{offerState(rune)}, fmt::format("{}: upstep gift {} {}", name, i, ok ? "claimed" : "refused")};
            }
            case 3: {
                const int i = index();
                const bool ok = claim(s.consume, i);
                return Answer{{offerState(rune)},
                              fmt::format("{}: consumption gift {} {}", name, i, ok ? "claimed" : "refused")};
            }
            default: return Answer{{offerAwards(rune)}, fmt::format("{}: the award lists sent", name)};
        }
    }
    if (sub == 214) return Answer{{offerList(now)}, "advancement offers: the list sent"};
    // A purchase changes no state here; the client gets the current list again.
    if (sub == 215) return Answer{{offerList(now)}, fmt::format("advancement offers: kind {} bought", index())};
    if (sub == 216) {
        const int kind = index();
        return Answer{{kindAwards(kind)}, fmt::format("advancement offers: the awards of kind {} sent", kind)};
    }
    if (sub == 93) return Answer{{frameOfCritical()}, fmt::format("critical day: kind {} sent", critical_)};
    const bool shieldSub = sub >= 147 && sub <= 152;
    // 153 follows the shield's block but belongs to the blade, whose own block ends at 138.
    const bool bladeSub = (sub >= 134 && sub <= 138) || sub == 153;
    if (!shieldSub && !bladeSub) return std::nullopt;
    const bool shield = shieldSub;
    Soul& s = shield ? shield_ : blade_;
    const char* name = shield ? "spirit-shield offer" : "soul-blade offer";
    // Both final-reward subs map to 6, which the default case handles. The others count from their
    // block's start: 150 is shield step 3, 137 blade step 3.
    const int step = sub == 153 ? 6 : sub == 152 ? 6 : sub - (shield ? 147 : 134);
    std::string what;
    switch (step) {
        case 0: what = "the state sent"; break;
        case 1: s.isbuy = 1; what = "activated"; break;
        case 2:
            if (s.cishu > 0) --s.cishu;
            what = fmt::format("the advancement gift bought, {} left", s.cishu);
            break;
        case 3: {
            const int i = index();
            // These entries are marked with 1 in their first value, not with claim()'s change from
            // 1 to 2, so repeating the request leaves them as they are.
            if (i >= 1 && static_cast<std::size_t>(i) <= s.jinjie.size()) s.jinjie[static_cast<std::size_t>(i - 1)].first = 1;
            what = fmt::format("advancement reward {} claimed", i);
            break;
        }
        case 4: {
            const int i = index();
            what = fmt::format("consumption reward {} {}", i, claim(s.consume, i) ? "claimed" : "refused");
            break;
        }
        default: s.last = 1; what = "the final reward claimed"; break;
    }
    return Answer{{soulState(shield)}, fmt::format("{}: {}", name, what)};
}

native::Frame DevOffers::frameOfCritical() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(critical_));
    return frame(93, p);
}

std::optional<DevOffers::Answer> DevOffers::gm(const std::string& text, double now) {
    if (text == "@tehui") {
        // Restarts the clock even when the offers are running or over, so this list shows the full
        // times.
        offersFrom_ = now;
        return Answer{{offerList(now)}, "advancement offers: started again, the list sent"};
    }
    if (text.rfind("@critical", 0) == 0) {
        try {
            // The argument starts after "@critical" and one blank, ten characters. Without an
            // argument the current kind is sent again; if stoi throws, critical_ keeps its old
            // value.
            if (text.size() > 10) critical_ = std::stoi(text.substr(10));
        } catch (...) {
            return Answer{{}, "critical day: usage @critical <kind>"};
        }
        // The kind is sent as one byte, so it is held within 0 to 255: 300 becomes 255 and -1
        // becomes 0.
        critical_ = std::max(0, std::min(255, critical_));
        return Answer{{frameOfCritical()}, fmt::format("critical day: kind {} sent", critical_)};
    }
    return std::nullopt;
}

std::vector<native::Frame> DevOffers::entryFrames(double now) {
    // The first entry starts the offers, at the moment the list is due, so the first list shows
    // full times. Later entries, or a restored start, keep the running clock.
    if (!offersFrom_) offersFrom_ = now + kListAfterEntry;
    listDue_ = now + kListAfterEntry;
    return {frameOfCritical()};
}

std::vector<native::Frame> DevOffers::tick(double now) {
    if (!listDue_ || now < *listDue_) return {};
    // Cleared before sending, so the list goes out once per entry and not on every tick.
    listDue_.reset();
    return {offerList(now)};
}

nlohmann::json DevOffers::save() const {
    // The start is an absolute time on the clock of `now`, so it keeps its meaning after a restore
    // only if that clock runs on.
    return offersFrom_ ? nlohmann::json{{"begun", *offersFrom_}} : nlohmann::json::object();
}

void DevOffers::restore(const nlohmann::json& saved) {
    // Saved data of the wrong shape, or a start that is no finite number, is ignored; offersFrom_
    // then stays as it was and the next entry can set it.
    if (!saved.is_object()) return;
    const auto begun = saved.find("begun");
    if (begun != saved.end() && begun->is_number() && std::isfinite(begun->get<double>())) {
        offersFrom_ = begun->get<double>();
    }
}

}  // namespace devserver
