/*
 * Runs the festival's sign-in days, lucky number, fireworks wall, red envelopes and two exchange
 * shops from state held in one object. handle() picks the feature by system id and then by sub id,
 * changes the state and answers with frames that the frame methods build afresh from it, so a
 * change has to be made before its frame is built. gm() moves the parts that would otherwise wait
 * for time or play: the current day, the lucky draw and the envelopes left to send. Lucky draws
 * and envelope shares step the same seed, so the order of the requests decides the numbers.
 */
#include "tools/devserver/DevFestival.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kSign = 150;
constexpr std::uint8_t kEvents = 151;
constexpr std::uint8_t kFestivalShop = 142;
constexpr std::uint8_t kMergeShop = 149;
// Signed days needed for boxes 1, 2 and 3.
constexpr std::array<int, 3> kBoxNeeds = {3, 7, 12};
// The tiers' items, as the client's envelope table names them.
constexpr std::array<int, 3> kTierItems = {50000, 50002, 50003};
// How many times an envelope can be robbed before it is empty.
constexpr int kShares = 5;

native::Frame festFrame(std::uint8_t sys, std::uint8_t sub, native::NetPacket& p) {
    return native::Frame{0, sys, sub, p.data()};
}

void festAward(native::NetPacket& p, int id, int count, int type = 0) {
    p.writeByte(1);
    p.writeInt(count);
    p.writeInt(id);
    p.writeByte(static_cast<std::uint8_t>(type));
}

// The two shops' goods differ in one value only: the fifth of the last entry is 1500 with base 0
// and 1700 with base 200.
std::vector<DevFestival::Goods> shopGoods(int base) {
    return {{1, 101, 5, 3, 300, 120}, {2, 102, 2, 0, 500, 200}, {3, 103, 1, 2, 800, 388},
            {4, 50001, 1, 1, 1000, 488}, {5, 50003, 2, 0, 600, 260}, {6, 104, 1, 5, 1500 + base, 688}};
}

// Reads the number after a GM command; leading blanks are skipped and text after the digits is
// ignored. A missing, unreadable or too large number gives 0, which @festsign refuses as a day and
// @envelopes takes as no envelopes.
int intArg(const std::string& text, std::size_t from) {
    try {
        return std::stoi(text.substr(from));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

DevFestival::DevFestival() : festivalGoods_(shopGoods(0)), mergeGoods_(shopGoods(200)) {
    // A day's state is 0 for not signed, 1 for the current day still open and 2 for signed. This
    // start has one signed day, too few for the first box.
    days_ = {0, 2, 1};
    refreshBoxes();
}

void DevFestival::refreshBoxes() {
    const int signedDays = static_cast<int>(std::count(days_.begin(), days_.end(), 2));
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // A claimed box (2) is final; the others follow the count of signed days and can close
        // again when @festsign moves back and drops days. With 7 signed days the first two
        // unclaimed boxes are open (1) and the third is not (0).
        if (boxes_[i] != 2) boxes_[i] = signedDays >= kBoxNeeds[i] ? 1 : 0;
    }
}

native::Frame DevFestival::signFrame() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(day_));
    // No count precedes the day states, so the day number before them has to equal the length of
    // days_; gm() sets both together.
    for (int s : days_) p.writeByte(static_cast<std::uint8_t>(s));
    p.writeByte(static_cast<std::uint8_t>(boxes_.size()));
    for (int b : boxes_) p.writeByte(static_cast<std::uint8_t>(b));
    return festFrame(kSign, 101, p);
}

native::Frame DevFestival::luckyFrame() const {
    native::NetPacket p;
    p.writeInt(0);
    int slot = 0;
    if (draws_ > 0) {
        // The slot to fill next is the first one still 0, counted from 1. It stays 0 when no draw
        // is left or all three are filled.
        for (int k = 0; k < 3 && !slot; ++k) {
            if (lucky_[static_cast<std::size_t>(k)] == 0) slot = k + 1;
        }
    }
    p.writeChar(static_cast<std::int8_t>(slot));
    for (int n : lucky_) p.writeChar(static_cast<std::int8_t>(n));
    // The three digits form one number, the first slot being the hundreds: 4, 7 and an empty slot
    // give 470.
    p.writeInt(lucky_[0] * 100 + lucky_[1] * 10 + lucky_[2]);
    const bool full = std::all_of(lucky_.begin(), lucky_.end(), [](int n) { return n > 0; });
    p.writeChar(static_cast<std::int8_t>(full && !luckyClaimed_ ? 1 : 0));
    return festFrame(kEvents, 112, p);
}

native::Frame DevFestival::fireListFrame() const {
    native::NetPacket p;
    // The count and the loop below must share the limit of 50. New lines are put at the front of
    // the wall, so the oldest are the ones left out.
    p.writeByte(static_cast<std::uint8_t>(std::min<std::size_t>(fireWall_.size(), 50)));
    for (std::size_t i = 0; i < fireWall_.size() && i < 50; ++i) {
        const auto& l = fireWall_[i];
        p.writeUInt(l.time);
        p.writeString(l.name);
        p.writeByte(static_cast<std::uint8_t>(l.type));
        p.writeString(l.wish);
    }
    std::uint8_t n = 0;
    // The kinds with gifts are counted first, because the loop below skips the empty ones and the
    // count has to match what follows it.
    for (int g : gifts_) n += g > 0;
    p.writeByte(n);
    for (std::size_t k = 0; k < gifts_.size(); ++k) {
        if (gifts_[k] <= 0) continue;
        p.writeByte(static_cast<std::uint8_t>(k + 1));
        p.writeInt(gifts_[k]);
    }
    return festFrame(kEvents, 235, p);
}

native::Frame DevFestival::fireConfigFrame() const {
    native::NetPacket p;
    p.writeByte(3);
    for (int k = 1; k <= 3; ++k) {
        p.writeByte(static_cast<std::uint8_t>(k));
        p.writeByte(1);
        festAward(p, 101 + k, k);
        p.writeByte(2);
        festAward(p, 50001, k);
        festAward(p, 0, 50 * k, 7);
        p.writeInt(100 + k);
        p.writeByte(static_cast<std::uint8_t>(k));
        // This value grows with the square of the kind: 50, 200 and 450.
        p.writeInt(50 * k * k);
    }
    return festFrame(kEvents, 238, p);
}

native::Frame DevFestival::envelopeStateFrame() const {
    native::NetPacket p;
    p.writeByte(3);
    for (int k = 1; k <= 3; ++k) {
        p.writeByte(static_cast<std::uint8_t>(k));
        p.writeInt(envelopesToSend_[static_cast<std::size_t>(k - 1)]);
    }
    p.writeInt(static_cast<std::int32_t>(robbed_.size()));
    for (auto id : robbed_) p.writeInt(id);
    return festFrame(kEvents, 229, p);
}

native::Frame DevFestival::envelopeWallFrame() const {
    native::NetPacket p;
    p.writeInt(static_cast<std::int32_t>(wall_.size()));
    for (const auto& e : wall_) {
        p.writeInt(e.id);
        // The shares still left, as each rob lowers the count. Who took the others is sent only by
        // envelopeFrame().
        p.writeByte(static_cast<std::uint8_t>(e.count));
        p.writeInt(e.itemId);
        p.writeString(e.sender);
        p.writeInt(80);
        p.writeInt(123456);
    }
    return festFrame(kEvents, 230, p);
}

native::Frame DevFestival::envelopeFrame(const Envelope& e) const {
    native::NetPacket p;
    p.writeInt(e.id);
    p.writeByte(static_cast<std::uint8_t>(e.count));
    p.writeInt(e.itemId);
    p.writeByte(static_cast<std::uint8_t>(e.takers.size()));
    for (const auto& [count, name] : e.takers) {
        p.writeInt(count);
        p.writeString(name);
    }
    p.writeString(e.sender);
    p.writeInt(80);
    p.writeInt(123456);
    return festFrame(kEvents, 232, p);
}

native::Frame DevFestival::goodsFrame(std::uint8_t sys) const {
    // Any system other than the festival shop gets the merge shop's goods, so callers must pass
    // one of the two shop ids.
    const auto& goods = sys == kFestivalShop ? festivalGoods_ : mergeGoods_;
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(day_));
    p.writeInt(static_cast<std::int32_t>(goods.size()));
    for (const auto& g : goods) {
        p.writeByte(static_cast<std::uint8_t>(g.seq));
        p.writeByte(1);
        festAward(p, g.itemId, g.itemCount);
        p.writeByte(static_cast<std::uint8_t>(g.remain));
        p.writeInt(g.oldPrice);
        p.writeInt(g.newPrice);
    }
    return festFrame(sys, 5, p);
}

std::optional<DevFestival::Answer> DevFestival::gm(const std::string& text) {
    if (text.rfind("@festsign", 0) == 0) {
        const int day = intArg(text, 9);
        if (day < 1 || day > 14) return Answer{{}, "usage: @festsign <day 1..14>"};
        while (static_cast<int>(days_.size()) < day) days_.push_back(0);
        // Moving to a later day fills the days between as not signed; moving back cuts the later
        // days off, and their signatures are lost.
        days_.resize(static_cast<std::size_t>(day));
        for (auto& s : days_) {
            // Only the last day may be in state 1, so the former current day falls back to 0
            // before the new one is opened. A last day that was already signed stays signed.
            if (s == 1) s = 0;
        }
        if (days_.back() != 2) days_.back() = 1;
        day_ = day;
        refreshBoxes();
        return Answer{{signFrame()}, fmt::format("the festival sign-in is on day {}", day)};
    }
    if (text.rfind("@lucky", 0) == 0) {
        // A full number is cleared together with its claim, since a new draw needs an empty slot.
        // A number only partly drawn is kept and continued.
        if (std::all_of(lucky_.begin(), lucky_.end(), [](int n) { return n > 0; })) {
            lucky_ = {};
            luckyClaimed_ = 0;
        }
        // The count is set and not raised, so repeating the line still leaves a single draw.
        draws_ = 1;
        return Answer{{luckyFrame()}, "one more lucky draw"};
    }
    if (text.rfind("@envelopes", 0) == 0) {
        const int n = std::max(0, intArg(text, 10));
        envelopesToSend_ = {n, n, n};
        return Answer{{envelopeStateFrame()}, fmt::format("{} envelopes of every tier to send", n)};
    }
    return std::nullopt;
}

std::optional<DevFestival::Answer> DevFestival::handle(const native::Frame& request, std::uint32_t now,
                                                       const std::string& heroName) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    // A missing field reads as 0 instead of throwing. Days, boxes, tiers and firework kinds count
    // from 1, so 0 fails their range checks and a short body changes nothing there.
    auto byte = [&]() -> int { return in.remaining() >= 1 ? in.readByte() : 0; };
    auto int32 = [&]() -> std::int32_t { return in.remaining() >= 4 ? in.readInt() : 0; };
    if (request.systemId == kFestivalShop || request.systemId == kMergeShop) {
        auto& goods = request.systemId == kFestivalShop ? festivalGoods_ : mergeGoods_;
        if (request.subId == 5) return Answer{{goodsFrame(request.systemId)}, "exchange goods sent"};
        if (request.subId != 6) return std::nullopt;
        const int seq = byte();
        const auto it = std::find_if(goods.begin(), goods.end(), [seq](const Goods& g) { return g.seq == seq; });
        // A refused purchase is answered with the unchanged goods, so the client gets the true
        // remaining counts either way.
        if (it == goods.end() || it->remain <= 0) return Answer{{goodsFrame(request.systemId)}, "exchange buy refused"};
        --it->remain;
        return Answer{{goodsFrame(request.systemId)}, fmt::format("exchange goods {} bought", seq)};
    }
    if (request.systemId == kSign) {
        if (request.subId == 101) {
            const int day = byte();
            if (day >= 1 && day <= static_cast<int>(days_.size())) {
                auto& s = days_[static_cast<std::size_t>(day - 1)];
                // An earlier day that was missed can still be signed, as state 0 is accepted for
                // any day in the list; a day in state 1 must be the current one. A signed day is
                // left as it is.
                if (s == 0 || (s == 1 && day == day_)) s = 2;
            }
            // The boxes are brought up to date before the frame is built, so the signature that
            // reaches 3 days already shows the first box open.
            refreshBoxes();
            return Answer{{signFrame()}, fmt::format("festival day {} signed", day)};
        }
        if (request.subId == 107) {
            const int box = byte();
            if (box >= 1 && box <= 3 && boxes_[static_cast<std::size_t>(box - 1)] == 1) {
                boxes_[static_cast<std::size_t>(box - 1)] = 2;
            }
            return Answer{{signFrame()}, fmt::format("festival box {} claimed", box)};
        }
        return std::nullopt;
    }
    if (request.systemId != kEvents) return std::nullopt;
    switch (request.subId) {
        case 111: {
            std::vector<native::Frame> frames{luckyFrame()};
            // The sign-in state has no query of its own here, so it goes out once with the first
            // lucky request; later ones get the lucky frame alone.
            if (!signPushed_) {
                signPushed_ = true;
                frames.push_back(signFrame());
            }
            return Answer{std::move(frames), "lucky data sent"};
        }
        case 113: {
            if (draws_ <= 0) return Answer{{}, "no lucky draw left"};
            seed_ = seed_ * 1103515245u + 12345u;
            // The digit is 1 to 9 and never 0, because 0 marks an empty slot.
            const int number = 1 + static_cast<int>((seed_ >> 8) % 9);
            for (auto& n : lucky_) {
                if (n == 0) {
                    n = number;
                    break;
                }
            }
            // The draw is used up before luckyFrame() is called below, so that frame names no slot
            // to fill.
            draws_ = 0;
            native::NetPacket p;
            p.writeInt(number);
            return Answer{{festFrame(kEvents, 114, p), luckyFrame()}, fmt::format("lucky number {} drawn", number)};
        }
        case 115:
            luckyClaimed_ = 1;
            return Answer{{luckyFrame()}, "lucky reward claimed"};
        case 235: return Answer{{fireListFrame()}, "fireworks wall sent"};
        case 238: return Answer{{fireConfigFrame()}, "fireworks settings sent"};
        case 234: {
            const int type = byte();
            const std::string wish = in.remaining() >= 2 ? in.readString() : std::string();
            if (type < 1 || type > 3) return Answer{{}, "fireworks of no kind refused"};
            // The newest line goes to the front, the order in which fireListFrame() sends the
            // wall.
            fireWall_.insert(fireWall_.begin(), WallLine{now, heroName, type, wish});
            ++gifts_[static_cast<std::size_t>(type - 1)];
            native::NetPacket show;
            show.writeByte(static_cast<std::uint8_t>(type));
            show.writeString(heroName);
            native::NetPacket line;
            line.writeUInt(now);
            line.writeString(heroName);
            line.writeByte(static_cast<std::uint8_t>(type));
            line.writeString(wish);
            native::NetPacket waiting;
            waiting.writeInt(gifts_[0] + gifts_[1] + gifts_[2]);
            // The answer carries the fireworks to show, the new wall line and the total of waiting
            // gifts over all three kinds.
            return Answer{{festFrame(kEvents, 239, show), festFrame(kEvents, 243, line), festFrame(kEvents, 237, waiting)},
                          fmt::format("fireworks of kind {} set off", type)};
        }
        case 236:
            gifts_ = {};
            return Answer{{fireListFrame()}, "fireworks gifts claimed"};
        case 229: return Answer{{envelopeStateFrame()}, "envelope state sent"};
        case 230: return Answer{{envelopeWallFrame()}, "envelope wall sent"};
        case 231: {
            const int tier = byte();
            // The tier is checked before it serves as an index, and the stock before it is
            // lowered, so the stock cannot fall below zero.
            if (tier < 1 || tier > 3 || envelopesToSend_[static_cast<std::size_t>(tier - 1)] <= 0) {
                return Answer{{envelopeStateFrame()}, "envelope send refused"};
            }
            --envelopesToSend_[static_cast<std::size_t>(tier - 1)];
            // The running id keeps envelopes apart, since the detail and rob requests find them by
            // id alone.
            wall_.push_back(Envelope{nextId_++, kShares, kTierItems[static_cast<std::size_t>(tier - 1)], {}, heroName});
            native::NetPacket rain;
            rain.writeString(heroName);
            rain.writeByte(static_cast<std::uint8_t>(tier));
            return Answer{{festFrame(kEvents, 231, rain), envelopeStateFrame(), envelopeWallFrame()},
                          fmt::format("envelope of tier {} sent", tier)};
        }
        case 232: {
            const auto id = int32();
            const auto it = std::find_if(wall_.begin(), wall_.end(), [id](const Envelope& e) { return e.id == id; });
            if (it == wall_.end()) return Answer{{}, "no such envelope"};
            return Answer{{envelopeFrame(*it)}, fmt::format("envelope {} sent", id)};
        }
        case 233: {
            const auto id = int32();
            const auto it = std::find_if(wall_.begin(), wall_.end(), [id](const Envelope& e) { return e.id == id; });
            // One list of robbed ids serves the whole object, so an envelope can be robbed once
            // whatever hero name is passed. An envelope stays on the wall after a rob, so its
            // takers can still be looked up.
            if (it == wall_.end() || it->count <= 0 ||
                std::find(robbed_.begin(), robbed_.end(), id) != robbed_.end()) {
                return Answer{{}, "envelope rob refused"};
            }
            seed_ = seed_ * 1103515245u + 12345u;
            // A share is 1 to 5 items, drawn without regard to what earlier takers got.
            const int got = 1 + static_cast<int>((seed_ >> 8) % 5);
            --it->count;
            it->takers.emplace_back(got, heroName);
            // The id has to be noted before the state frame is built, as that frame lists the
            // robbed envelopes.
            robbed_.push_back(id);
            native::NetPacket p;
            p.writeInt(got);
            return Answer{{festFrame(kEvents, 233, p), envelopeStateFrame()}, fmt::format("envelope {} robbed", id)};
        }
        default: return std::nullopt;
    }
}

}  // namespace devserver
