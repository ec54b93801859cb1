// The worn gear of a companion feature (the child's gear, the curse seals),
// keyed by template type, with its put-on and take-off requests and the
// filing of their replies. The feature's model holds one and fills it when
// its data arrive.
//
// Every put-on request is remembered by its series until its reply: a reply
// files the pending piece whose series it carries, else the bag piece of that
// series, else nothing (logged), so two put-ons in flight each end in their
// own slot whatever order the server answers in.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "gamecore/struct/UserItem.h"

class WornGear {
public:
    using EquipList = std::map<int, std::shared_ptr<UserItem>>;

    WornGear(int systemId, int takeOnSub, int takeOffSub)
        : systemId_(systemId), takeOnSub_(takeOnSub), takeOffSub_(takeOffSub) {}

    // Nothing before the data arrived.
    std::optional<EquipList>& list() { return list_; }
    const std::optional<EquipList>& list() const { return list_; }
    // A new table from the records of a data message, each under its
    // template type (a later record of a type replaces an earlier one).
    void replace(const std::vector<std::shared_ptr<UserItem>>& records);

    // Put on / take off a piece: one message each with the series (uint64).
    // The put-on remembers the bag piece of that series first.
    void requestTakeOn(std::int64_t series);
    void requestTakeOff(std::int64_t series);
    // The bag piece of the last put-on request.
    std::shared_ptr<UserItem> lastTakeOn() const { return lastTakeOn_; }
    std::optional<std::int64_t> takeOnSeries() const {
        return lastTakeOn_ ? std::optional<std::int64_t>(lastTakeOn_->series) : std::nullopt;
    }

    // The replies. True when the table changed. Before any data the table is
    // absent and nothing is filed.
    bool onTakenOn(std::int64_t series, std::string_view owner);
    bool onTakenOff(std::int64_t series);

    // The worn piece of the same item kind as the id, or none.
    std::shared_ptr<UserItem> byItemId(int itemId) const;
    // The worn piece of a template type, or none.
    std::shared_ptr<UserItem> byType(int type) const;

    // The best bag piece per slot type: a piece qualifies when the grade it
    // needs (its template's first condition) is at most `grade`, and wins
    // when its template's fight value is strictly above the bar (the worn
    // piece's, 0 for none, then the best so far). Ties never replace.
    EquipList searchBetter(const std::vector<int>& types, int grade) const;

    void reset() {
        list_.reset();
        pending_.clear();
        lastTakeOn_.reset();
    }

private:
    int systemId_;
    int takeOnSub_;
    int takeOffSub_;
    std::optional<EquipList> list_;
    std::map<std::int64_t, std::shared_ptr<UserItem>> pending_;
    std::shared_ptr<UserItem> lastTakeOn_;
};
