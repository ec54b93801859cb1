// The class-wide list of running instances that timer and callback keep so
// that quitting can stop them all. Entries do not own their instance: an
// instance leaves the list when it stops, and destroying an instance stops it,
// so the list never points at a dead one. Game thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/helpers/StartRecord.h"

template <typename State>
class RunningRegistry {
public:
    struct Item {
        std::shared_ptr<State> state;
        StartRecord where;
    };

    // Enters (or re-enters) the instance; it is listed once however often it starts.
    void add(const std::shared_ptr<State>& state, StartRecord where) {
        auto& e = entries_[state.get()];
        e.state = state;
        e.where = where;
        e.seq = ++seq_;
    }
    void remove(const State* state) { entries_.erase(state); }
    bool contains(const State* state) const { return entries_.count(state) != 0; }
    std::size_t size() const { return entries_.size(); }

    // The live entries in the order in which they were started. The copy keeps
    // each state alive while the caller walks it, so stopping one instance
    // (which may release functions that destroy other instances) is safe.
    std::vector<Item> snapshot() const {
        std::vector<std::pair<std::uint64_t, Item>> tmp;
        tmp.reserve(entries_.size());
        for (const auto& [key, e] : entries_) {
            if (auto s = e.state.lock()) tmp.push_back({e.seq, Item{std::move(s), e.where}});
        }
        std::sort(tmp.begin(), tmp.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Item> out;
        out.reserve(tmp.size());
        for (auto& t : tmp) out.push_back(std::move(t.second));
        return out;
    }

private:
    struct Entry {
        std::weak_ptr<State> state;
        StartRecord where;
        std::uint64_t seq = 0;
    };
    std::unordered_map<const State*, Entry> entries_;
    std::uint64_t seq_ = 0;
};
