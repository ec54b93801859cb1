// The hero's bag in the development world, so that a person can see, use,
// sell and compound items and open cells:
//
//   (8, 2)  the whole bag          two pages (8, 4): page number, page
//                                  count, n, then n item records
//   (8, 7)  use: series, count     the stack shrinks (8, 3) or leaves (8, 1)
//                                  and the use result (8, 10) item id, 1; an
//                                  unknown stack, a count of 0 or more than
//                                  the stack holds gives the result 0 alone
//   (8, 36) sell: series, count    the same shrink, then the sale reply (8, 36)
//   (8, 35) compound: item, count  the materials of the recipe shrink, the
//                                  product grows (8, 3) or arrives (8, 2);
//                                  then the reply (8, 35). Without a recipe
//                                  or enough material only the reply
//   (8, 4)  open cells: page - 1,  the hero's cell count of that page (0, 7)
//           cells                  and the reply (8, 22) with the cells
//   (8, 12) arrange                the whole bag again, ordered by item id
//   (8, 37) restore pills          the state (8, 38)
//
// Each role keeps its bag for the whole run. Frames come back unnumbered
// (series 0); the world numbers them. Not thread-safe: DevWorld calls in
// under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <vector>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamecore/struct/UserItem.h"
#include "native/net/Framing.h"

namespace devserver {

class DevItems {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Stack {
        std::int64_t series = 0;
        int itemId = 0;
        int count = 1;
        int flag = 0;
        int colorLv = 0;
        std::uint32_t deadline = 0;
        // The whole record of a piece that carries more than the fields
        // above (wash and legend attributes, gems); the fields above win.
        std::optional<UserItem> record = std::nullopt;
    };

    // The stack as the item record the bag messages carry.
    static UserItem recordOf(const Stack& s);
    // The restore pills' state (8, 38): the cool time, then 5 pills that heal
    // 1000 and 1 supreme pill that heals 5000.
    static native::Frame restorePills(int coolTime);

    static constexpr int kPageStacks = 8;
    static constexpr int kOpenCells = 40;

    // The answer to one of the bag requests above; nothing for any other
    // message. Throws native::PacketReadError for a body too short.
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId);

    // The role's bag (the starting bag before the role's first request).
    std::vector<Stack>& bagOf(std::int32_t roleId);
    // The whole bag as its pages (8, 4), after a change made through bagOf.
    std::vector<native::Frame> bagPages(std::int32_t roleId) { return pages(bag(roleId)); }
    // Takes `count` from the role's stack of that series: its count change
    // (8, 3) or its removal (8, 1); nothing for an unknown series or a count
    // the stack does not hold.
    std::optional<native::Frame> takeFromStack(std::int32_t roleId, std::int64_t series, int count);
    // Takes `count` of the item from the role's stacks, the frames of their changes appended to `out`; false
    // (nothing taken) when the bag holds fewer and `buyMissing` is not set, else what it holds is taken and the
    // rest counts as bought.
    bool pay(std::int32_t roleId, int itemId, int count, bool buyMissing, std::vector<native::Frame>& out);
    // Puts `count` of the item into the role's bag: a stack of the same item
    // and flag grows (8, 3), else a new stack arrives (8, 2) under a new
    // series. The record's other fields come along with a new stack.
    native::Frame give(std::int32_t roleId, int itemId, int count, int flag = 0,
                       std::optional<UserItem> record = std::nullopt);

    // The hero gained experience: the first experience jade of the bag
    // (item kJadeItem) stores its share (the jade table's absorbRate, in
    // percent; the jade's capacity, the table's two parameters, is set when
    // it begins to store). The jade's record (8, 9); nothing without a jade.
    // A jade stores on past its capacity (the player empties it).
    std::vector<native::Frame> fillJade(std::int32_t roleId, std::int64_t exp);

    // The role's bag as JSON (every stack with its whole record) and back,
    // for the world's save file; a bag that cannot be read stays the
    // starting bag. A role that never asked for its bag saves nothing.
    std::optional<nlohmann::json> save(std::int32_t roleId) const;
    void restore(std::int32_t roleId, const nlohmann::json& saved);
    static constexpr int kJadeItem = 46015;

private:
    struct Bag {
        std::vector<Stack> stacks;
        std::int64_t nextSeries = 0;
        int cells[3] = {kOpenCells, kOpenCells, kOpenCells};
    };
    Bag& bag(std::int32_t roleId);
    std::vector<native::Frame> pages(const Bag& b) const;
    // Takes `count` from the stack: its count change or its removal.
    native::Frame take(Bag& b, std::size_t at, int count);
    Answer use(const native::Frame& request, std::int32_t roleId, bool sale);
    Answer compound(const native::Frame& request, std::int32_t roleId);
    Answer openCells(const native::Frame& request, std::int32_t roleId);

    std::map<std::int32_t, Bag> bags_;
};

}  // namespace devserver
