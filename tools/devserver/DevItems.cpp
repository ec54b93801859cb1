/*
 * Keeps one bag per role in memory and answers the requests of system 8 by changing it and
 * returning the frames that report the change. handle() picks the case by sub id; use, compound
 * and openCells send the changes first and the closing reply last. Nearly all access goes through
 * bag(), which creates the starting bag on first touch, while save() looks without creating and
 * restore() replaces the bag as a whole. A stack is addressed by its series, drawn from the role's
 * own counter, and recordOf() turns it into the record that is sent.
 */
#include "tools/devserver/DevItems.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevTables.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

namespace {

constexpr std::uint8_t kBagSys = 8;
// The bag type the count changes and removals name (the general page).
constexpr std::int8_t kCommonPage = 1;
// Counts are sent as 16-bit words, so a stack grown past 65535 would be reported with a wrapped
// number. Both places that merge into an existing stack test against this limit before adding.
constexpr int kMaxCount = 0xFFFF;
constexpr std::uint32_t kDay = 86400;

native::Frame unnumbered(std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, kBagSys, sub, body.data()};
}

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

void writeStack(native::NetPacket& out, const DevItems::Stack& s) { DevItems::recordOf(s).write_pack(out); }

// (8, 3): the stack's new count.
native::Frame countFrame(const DevItems::Stack& s) {
    native::NetPacket out;
    out.writeInt64(s.series);
    out.writeWord(static_cast<std::uint16_t>(s.count));
    out.writeChar(kCommonPage);
    return unnumbered(3, out);
}

// The base for pieces that need a full record. Series and deadline stay at their defaults here,
// since recordOf() writes them from the stack each time.
UserItem equipRecord(int itemId, int colorLv) {
    UserItem u;
    u.itemId = static_cast<std::uint16_t>(itemId);
    u.colorLv = static_cast<std::uint8_t>(colorLv);
    u.count = 1;
    u.flag = 8;
    u.holes.assign(4, 0);
    return u;
}

// smith_num is set by hand to the number of smiths entries, 3 here, so the two have to be changed
// together.
UserItem washCandidate() {
    UserItem u = equipRecord(131, 3);
    u.smiths = {{3, 4, 5, 450}, {4, 3, 3, 1200}, {5, 5, 9, 80}};
    u.smith_num = 3;
    return u;
}

// legendAttrsNum repeats the number of legendAttr entries, 2 here, and has to follow them when one
// is added or removed.
UserItem swallowCandidate() {
    UserItem u = equipRecord(111, 4);
    u.legendStarNum = 2;
    u.legendAttrsNum = 2;
    u.legendAttr = {{5, {}, {}, 260}, {7, {}, {}, 90}};
    return u;
}

// The starting bag: equipment identified and not, gems, pills, cards,
// compound materials, a time-limited pill, gear, an empty experience jade
// (it fills as the hero gains experience), a gift box, the personal boss's
// tickets and a fashion token.
std::vector<DevItems::Stack> startingBag() {
    // The values follow the field order of Stack: series, item, count, flag, colour, deadline,
    // record. The leading 0 is a placeholder that bag() replaces with a real series, and values
    // left out take the defaults of the struct. So {0, 40001, 5, 1} is five of item 40001 with
    // flag 1, colour 0, no deadline and no extra record.
    return {
        {0, 100, 1, 0, 2},   {0, 501, 1, 8, 3},     {0, 40001, 5, 1},  {0, 40201, 2},    {0, 42004, 10, 1},
        {0, 50000, 20, 1},   {0, 39000, 12},        {0, 38051, 60, 1}, {0, 64001, 1, 1, 5, 0},
        {0, 11500, 1, 0, 2}, {0, DevItems::kJadeItem, 1, 1}, {0, 8000, 2, 1},   {0, 43001, 3},     {0, 62018, 4},
        {0, 50001, 2, 1},    {0, 10100, 1, 0, 2},
        // The equipment growth window's materials: quality-up (39100) and
        // stage-up materials of the red sword's two steps (520, 521), gems
        // of two more kinds, refine stones.
        {0, 39100, 40, 1},   {0, 520, 3, 1},        {0, 40101, 3, 1},  {0, 40202, 2, 1},  {0, 39200, 10, 1},
        {0, 39201, 10, 1},   {0, 39202, 10, 1},     {0, 521, 1, 1},
        // A hat with three wash attributes to wash from, orange clothes
        // with two legend stars to swallow, an expired and a running
        // guardian gear.
        {0, 131, 1, 8, 3, 0, washCandidate()},
        {0, 111, 1, 8, 4, 0, swallowCandidate()},
        {0, 50014, 1, 9, 4, 1},
        {0, 50015, 1, 9, 3, kDay * 365 * 20},
        // Tickets into the personal boss's arena (a use enters it).
        {0, 42527, 3, 1},
        // A fashion token (时装令·霓裳): its tip previews the fashion, its use
        // activates it.
        {0, 62000, 1, 1},
    };
}

}  // namespace

// Starts from the stored record, if there is one, and lays the stack's own fields over it. Code
// that changes a count or series therefore edits the Stack alone, while fields such as wash
// attributes or the jade's durations pass through from the record.
UserItem DevItems::recordOf(const Stack& s) {
    UserItem u = s.record.value_or(UserItem{});
    u.series = s.series;
    u.itemId = static_cast<std::uint16_t>(s.itemId);
    u.count = static_cast<std::uint16_t>(s.count);
    u.flag = static_cast<std::uint8_t>(s.flag);
    u.colorLv = static_cast<std::uint8_t>(s.colorLv);
    u.deadline = s.deadline;
    if (!s.record) u.holes.assign(4, 0);
    return u;
}

// try_emplace tells a new role from a known one, so the starting bag is filled in once and later
// calls return the same object. The reference stays valid while other roles are added, because a
// std::map does not move its elements.
DevItems::Bag& DevItems::bag(std::int32_t roleId) {
    auto [it, fresh] = bags_.try_emplace(roleId);
    if (fresh) {
        Bag& b = it->second;
        // Each role gets its own block of a million series: role 7 starts at 7000001. The cast
        // through uint32 keeps the product positive for a negative role id.
        b.nextSeries = static_cast<std::int64_t>(static_cast<std::uint32_t>(roleId)) * 1'000'000 + 1;
        b.stacks = startingBag();
        for (auto& s : b.stacks) {
            s.series = b.nextSeries++;
            // The time-limited pill expires twenty years after the date base.
            if (s.itemId == 64001) s.deadline = kDay * 365 * 20;
        }
    }
    return it->second;
}

std::vector<DevItems::Stack>& DevItems::bagOf(std::int32_t roleId) { return bag(roleId).stacks; }

// Stacks merge only when neither side has a record, since a merged stack could not keep two sets
// of extra fields. The sum must also fit the limit: 65530 held plus 10 given opens a new stack
// instead of growing the old one.
native::Frame DevItems::give(std::int32_t roleId, int itemId, int count, int flag, std::optional<UserItem> record) {
    Bag& b = bag(roleId);
    const auto same = std::find_if(b.stacks.begin(), b.stacks.end(), [&](const Stack& s) {
        return s.itemId == itemId && s.flag == flag && !s.record && !record && s.count + count <= kMaxCount;
    });
    if (same != b.stacks.end()) {
        same->count += count;
        return countFrame(*same);
    }
    Stack stack{b.nextSeries++, itemId, count, flag};
    if (record) {
        // The colour is copied out before the record is moved away, because recordOf() takes it
        // from the stack and would otherwise overwrite the record's colour with 0.
        stack.colorLv = record->colorLv;
        stack.record = std::move(record);
    }
    b.stacks.push_back(std::move(stack));
    native::NetPacket out;
    writeStack(out, b.stacks.back());
    return unnumbered(2, out);
}

// Works on a copy from recordOf(), changes the capacity and stored amount there, and puts it back
// as the stack's record. From then on the jade has a record, so give() no longer merges into it.
std::vector<native::Frame> DevItems::fillJade(std::int32_t roleId, std::int64_t exp) {
    // The table is read once, on the first call, and kept for the run. Without a usable row the
    // capacity is 2000000 and the share 10 percent.
    static const auto [capacity, absorbPercent] = [] {
        const auto table = readTable("res/data/config/activity/ExpJadeItemConf.json");
        std::int64_t cap = 2'000'000;
        double absorb = 10.0;
        if (table.is_array() && !table.empty() && table[0].is_object()) {
            cap = static_cast<std::int64_t>(table[0].value("maxExpParamA", 1e6) + table[0].value("maxExpParamB", 1e6));
            absorb = table[0].value("absorbRate", 10.0);
        }
        return std::pair<std::int64_t, double>{cap, absorb};
    }();
    if (exp <= 0) return {};
    Bag& b = bag(roleId);
    const auto jade = std::find_if(b.stacks.begin(), b.stacks.end(), [](const Stack& s) { return s.itemId == kJadeItem; });
    if (jade == b.stacks.end()) return {};
    UserItem record = recordOf(*jade);
    auto& bytes = record.void_bytes_tab;
    // Capacity: reserved bytes 2 to 5 (positions from 1), little-endian; stored: duration_max x 65536 + duration.
    std::uint32_t cap = bytes[1] | (bytes[2] << 8) | (bytes[3] << 16) | (static_cast<std::uint32_t>(bytes[4]) << 24);
    // Zero means the capacity has not been written yet. It goes in lowest byte first: 2000000 is
    // 0x1E8480, stored as 0x80, 0x84, 0x1E, 0x00. Once set, the record's own value stays, even if
    // the table later differs.
    if (cap == 0) {
        cap = static_cast<std::uint32_t>(std::clamp<std::int64_t>(capacity, 1, 0xFFFFFFFF));
        for (int k = 0; k < 4; ++k) bytes[1 + k] = static_cast<std::uint8_t>(cap >> (8 * k));
    }
    const std::uint64_t stored = static_cast<std::uint64_t>(record.duration_max) * 65536 + record.duration;
    const std::uint64_t share = static_cast<std::uint64_t>(static_cast<double>(exp) * absorbPercent / 100.0);
    // The sum is capped at 32 bits because it has to fit into two 16-bit halves. At 10 percent,
    // 700000 experience adds 70000 to an empty jade, which becomes duration_max 1 and duration
    // 4464.
    const std::uint64_t now = std::min<std::uint64_t>(stored + share, 0xFFFFFFFFull);
    record.duration = static_cast<std::uint16_t>(now & 0xFFFF);
    record.duration_max = static_cast<std::uint16_t>(now >> 16);
    jade->record = record;
    native::NetPacket out;
    recordOf(*jade).write_pack(out);
    return {unnumbered(9, out)};
}

// Uses find() rather than bag(), so saving does not create a bag for a role that has none. The
// packed record becomes two hex digits per byte, which lets binary data sit in a JSON string.
std::optional<nlohmann::json> DevItems::save(std::int32_t roleId) const {
    const auto it = bags_.find(roleId);
    if (it == bags_.end()) return std::nullopt;
    const Bag& b = it->second;
    nlohmann::json stacks = nlohmann::json::array();
    for (const Stack& s : b.stacks) {
        nlohmann::json row{{"series", s.series}, {"item", s.itemId}, {"count", s.count},   {"flag", s.flag},
                           {"color", s.colorLv}, {"deadline", s.deadline}};
        if (s.record) {
            native::NetPacket out;
            s.record->write_pack(out);
            std::string hex;
            for (const std::uint8_t byte : out.data()) hex += fmt::format("{:02x}", byte);
            row["record"] = hex;
        }
        stacks.push_back(std::move(row));
    }
    return nlohmann::json{{"stacks", std::move(stacks)},
                          {"nextSeries", b.nextSeries},
                          {"cells", {b.cells[0], b.cells[1], b.cells[2]}}};
}

// Builds the bag in a local object and stores it as the last step. A missing key, a wrong type or
// an odd-length hex string therefore leaves bags_ as it was, with no half-read bag. A successful
// restore replaces whatever the role held.
void DevItems::restore(std::int32_t roleId, const nlohmann::json& saved) {
    try {
        Bag b;
        for (const auto& row : saved.at("stacks")) {
            Stack s;
            s.series = row.at("series").get<std::int64_t>();
            s.itemId = row.at("item").get<int>();
            s.count = row.at("count").get<int>();
            s.flag = row.at("flag").get<int>();
            s.colorLv = row.at("color").get<int>();
            s.deadline = row.at("deadline").get<std::uint32_t>();
            if (const auto record = row.find("record"); record != row.end()) {
                const std::string hex = record->get<std::string>();
                if (hex.size() % 2 != 0) return;
                std::vector<std::uint8_t> bytes;
                for (std::size_t i = 0; i < hex.size(); i += 2) {
                    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
                }
                // The header ids only frame the bytes for reading; the body is a single item
                // record as write_pack() produced it in save().
                auto in = native::NetPacket::incoming(0, 8, 2, bytes);
                s.record = UserItem(in);
            }
            b.stacks.push_back(std::move(s));
        }
        // The counter is restored with the stacks so that new stacks do not reuse a series already
        // in the saved bag.
        b.nextSeries = saved.at("nextSeries").get<std::int64_t>();
        const auto& cells = saved.at("cells");
        for (int i = 0; i < 3; ++i) b.cells[i] = cells.at(static_cast<std::size_t>(i)).get<int>();
        bags_[roleId] = std::move(b);
    } catch (const std::exception&) {
        // An unreadable bag: the role keeps the starting bag.
    }
}

std::vector<native::Frame> DevItems::pages(const Bag& b) const {
    const std::size_t n = b.stacks.size();
    // Rounds up to whole pages, with at least one so that an empty bag still sends a page with 0
    // records. The 30 starting stacks give (30 + 7) / 8 = 4 pages, the last holding 6.
    const int pageCount = std::max<int>(1, static_cast<int>((n + kPageStacks - 1) / kPageStacks));
    std::vector<native::Frame> out;
    for (int page = 0; page < pageCount; ++page) {
        const std::size_t from = static_cast<std::size_t>(page) * kPageStacks;
        const std::size_t to = std::min(n, from + kPageStacks);
        native::NetPacket body;
        body.writeByte(static_cast<std::uint8_t>(page + 1));
        body.writeByte(static_cast<std::uint8_t>(pageCount));
        body.writeWord(static_cast<std::uint16_t>(to - from));
        for (std::size_t i = from; i < to; ++i) writeStack(body, b.stacks[i]);
        out.push_back(unnumbered(4, body));
    }
    return out;
}

// Expects a valid index and a count the stack holds; the callers check both. The removal frame is
// written before the erase because s refers into the vector and is no longer valid afterwards.
native::Frame DevItems::take(Bag& b, std::size_t at, int count) {
    Stack& s = b.stacks[at];
    s.count -= count;
    if (s.count > 0) return countFrame(s);
    native::NetPacket out;
    out.writeInt64(s.series);
    out.writeChar(kCommonPage);
    b.stacks.erase(b.stacks.begin() + static_cast<std::ptrdiff_t>(at));
    return unnumbered(1, out);
}

// Adds up the item over all stacks before touching any, so a refusal leaves the bag unchanged.
// With stacks of 5 and 3 and a price of 6, the first leaves the bag and the second drops to 2.
// With buyMissing and only 2 held, those 2 are taken and the result is still true.
bool DevItems::pay(std::int32_t roleId, int itemId, int count, bool buyMissing, std::vector<native::Frame>& out) {
    int held = 0;
    for (const auto& s : bagOf(roleId)) held += s.itemId == itemId ? s.count : 0;
    if (held < count && !buyMissing) return false;
    int left = std::min(held, count);
    while (left > 0) {
        std::optional<std::int64_t> series;
        int inStack = 0;
        // The stack is looked up again each round and remembered by series, because
        // takeFromStack() may erase it and invalidate iterators into the vector.
        for (const auto& s : bagOf(roleId)) {
            if (s.itemId == itemId) {
                series = s.series;
                inStack = s.count;
                break;
            }
        }
        if (!series) break;
        const int n = std::min(left, inStack);
        if (auto f = takeFromStack(roleId, *series, n)) out.push_back(std::move(*f));
        left -= n;
    }
    return true;
}

std::optional<native::Frame> DevItems::takeFromStack(std::int32_t roleId, std::int64_t series, int count) {
    Bag& b = bag(roleId);
    const auto it = std::find_if(b.stacks.begin(), b.stacks.end(), [&](const Stack& s) { return s.series == series; });
    if (it == b.stacks.end() || count < 1 || count > it->count) return std::nullopt;
    return take(b, static_cast<std::size_t>(it - b.stacks.begin()), count);
}

native::Frame DevItems::restorePills(int coolTime) {
    native::NetPacket out;
    for (int v : {coolTime, 5, 1000, 1, 5000}) out.writeInt(v);
    return unnumbered(38, out);
}

std::optional<DevItems::Answer> DevItems::handle(const native::Frame& request, std::int32_t roleId) {
    if (request.systemId != kBagSys) return std::nullopt;
    switch (request.subId) {
        case 2:
            return Answer{pages(bag(roleId)), fmt::format("the bag of {} stacks", bag(roleId).stacks.size())};
        case 7:
            return use(request, roleId, false);
        case 36:
            return use(request, roleId, true);
        case 35:
            return compound(request, roleId);
        case 4:
            return openCells(request, roleId);
        case 12: {
            Bag& b = bag(roleId);
            // The new order is kept in the bag, not just sent. The stable sort leaves stacks of
            // the same item in their earlier order.
            std::stable_sort(b.stacks.begin(), b.stacks.end(),
                             [](const Stack& x, const Stack& y) { return x.itemId < y.itemId; });
            return Answer{pages(b), "the bag arranged"};
        }
        case 37:
            return Answer{{restorePills(0)}, "restore pills"};
        default:
            return std::nullopt;
    }
}

// Serves both use and sale, which differ in the reply alone; the item's own effect is not applied
// here. A failed sale sends no frame, while a failed use sends result 0 with the item id, or id 0
// if the series is unknown.
DevItems::Answer DevItems::use(const native::Frame& request, std::int32_t roleId, bool sale) {
    auto in = reader(request);
    const std::int64_t series = in.readInt64();
    const int count = in.readWord();
    Bag& b = bag(roleId);
    const auto it = std::find_if(b.stacks.begin(), b.stacks.end(), [&](const Stack& s) { return s.series == series; });
    const char* what = sale ? "sell" : "use";
    if (it == b.stacks.end() || count < 1 || count > it->count) {
        native::NetPacket fail;
        fail.writeWord(static_cast<std::uint16_t>(it == b.stacks.end() ? 0 : it->itemId));
        fail.writeByte(0);
        return Answer{sale ? std::vector<native::Frame>{} : std::vector<native::Frame>{unnumbered(10, fail)},
                      fmt::format("error: cannot {} {} of stack {}", what, count, series)};
    }
    // The id is copied first, since take() may erase the stack that the iterator points to.
    const int itemId = it->itemId;
    Answer a;
    a.frames.push_back(take(b, static_cast<std::size_t>(it - b.stacks.begin()), count));
    native::NetPacket reply;
    if (!sale) {
        reply.writeWord(static_cast<std::uint16_t>(itemId));
        reply.writeByte(1);
    }
    a.frames.push_back(unnumbered(sale ? 36 : 10, reply));
    a.log = fmt::format("{} {} of item {}", what, count, itemId);
    return a;
}

DevItems::Answer DevItems::compound(const native::Frame& request, std::int32_t roleId) {
    auto in = reader(request);
    const int material = in.readInt();
    const int times = in.readInt();
    Answer a;
    const CompoundRecipe* recipe = ItemConfig::getCompoundByItemId(material);
    Bag& b = bag(roleId);
    int held = 0;
    for (const auto& s : b.stacks) held += s.itemId == material ? s.count : 0;
    // The product is formed in 64 bits so that a large times value cannot overflow and pass the
    // test below. Once need is at most held, it fits an int again.
    const std::int64_t need = recipe ? static_cast<std::int64_t>(recipe->needItemCount) * times : 0;
    if (!recipe || times < 1 || need > held) {
        a.frames.push_back(unnumbered(35, native::NetPacket()));
        a.log = fmt::format("error: cannot compound {} x {}", material, times);
        return a;
    }
    int left = static_cast<int>(need);
    // Takes from the front until the need is met. When a stack is used up, the next one slides
    // into its index, so i moves on only if the stack remains.
    for (std::size_t i = 0; i < b.stacks.size() && left > 0;) {
        if (b.stacks[i].itemId != material) {
            ++i;
            continue;
        }
        const int part = std::min(left, b.stacks[i].count);
        left -= part;
        const bool gone = part == b.stacks[i].count;
        a.frames.push_back(take(b, i, part));
        if (!gone) ++i;
    }
    // The search runs after the materials are gone, as removals shift the stacks. Each time yields
    // one product: a recipe needing 3, made twice, takes 6 materials and adds 2.
    const auto product = std::find_if(b.stacks.begin(), b.stacks.end(), [&](const Stack& s) {
        return s.itemId == recipe->compoundId && s.count + times <= kMaxCount;
    });
    if (product != b.stacks.end()) {
        product->count += times;
        a.frames.push_back(countFrame(*product));
    } else {
        b.stacks.push_back({b.nextSeries++, recipe->compoundId, times});
        native::NetPacket out;
        writeStack(out, b.stacks.back());
        a.frames.push_back(unnumbered(2, out));
    }
    a.frames.push_back(unnumbered(35, native::NetPacket()));
    a.log = fmt::format("compound {} x {} into {}", material, times, recipe->compoundId);
    return a;
}

DevItems::Answer DevItems::openCells(const native::Frame& request, std::int32_t roleId) {
    auto in = reader(request);
    const int page = in.readByte();
    const int cells = in.readByte();
    if (page > 2 || cells < 1) return Answer{{}, fmt::format("error: cannot open {} cells of page {}", cells, page + 1)};
    Bag& b = bag(roleId);
    // The request counts pages from 0, as the cells array does, while ItemConfig counts from 1.
    // The total stops at that page's maximum.
    b.cells[page] = std::min(b.cells[page] + cells, ItemConfig::getBagMaxCount(page + 1));
    static const char* const kRows[] = {"bagGridCount_equip", "bagGridCount_Upset", "bagGridCount_Mater"};
    native::NetPacket reply;
    // The reply field is a signed byte, so the requested number is capped at 127; the hero row
    // carries the resulting total.
    reply.writeChar(static_cast<std::int8_t>(std::min(cells, 127)));
    return Answer{{DevFeatures::heroRow(kRows[page], b.cells[page]), unnumbered(22, reply)},
                  fmt::format("{} cells of page {} opened", cells, page + 1)};
}

}  // namespace devserver
