/*
 * Keeps one board for the process, mapping each id to a list of entries that postNotify calls.
 * Listening only appends and marks the list unsorted; sorting and dropping entries with expired
 * objects wait for the next post. Posting walks a copy, so handlers may change the board
 * meanwhile. Removed entries are moved out before they are destroyed, so a destructor that calls
 * back finds the board consistent.
 */
#include "common/helpers/NotifySystem.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "common/Log.h"

namespace {

struct Entry {
    NotifySystem::Function f;
    std::weak_ptr<void> o;
    // Tells an entry listened without an object from one whose object has gone; locking `o` gives
    // null for both.
    bool hasObject = false;
    int p = 0;
};

struct List {
    std::vector<Entry> entries;
    bool needSort = false;
};

struct Board {
    std::map<std::string, List, std::less<>> _notify_listeners;
    std::set<std::string, std::less<>> _notify_interal;
};

Board& board() {
    static Board b;
    return b;
}

// True when the pointer was ever given an object (an expired one included).
bool isSet(const std::weak_ptr<void>& w) {
    // An expired pointer still shares ownership of its control block, so it orders differently
    // from an empty one. Testing expired() could not separate the two.
    const std::weak_ptr<void> none;
    return w.owner_before(none) || none.owner_before(w);
}

}  // namespace

NotifySystem::Function NotifySystem::makeFunction(Handler handler) {
    return std::make_shared<const Handler>(std::move(handler));
}

void NotifySystem::init() {
    Board& b = board();
    auto lists = std::move(b._notify_listeners);  // released after the board is consistent
    b._notify_listeners.clear();
    b._notify_interal.clear();
}

void NotifySystem::registerInternalNotify(std::string_view id) {
    board()._notify_interal.emplace(id);
}

void NotifySystem::listenNotify(std::string_view id, std::weak_ptr<void> object, Function fn, int priority) {
    if (!fn || !*fn) {
        Log::logError("notifySystem.listenNotify: no function for", id);
        return;
    }
    auto& lists = board()._notify_listeners;
    auto it = lists.find(id);
    if (it == lists.end()) it = lists.emplace(std::string(id), List{}).first;
    List& list = it->second;
    const bool present =
        std::any_of(list.entries.begin(), list.entries.end(), [&](const Entry& e) { return e.f == fn; });
    // The first registration wins: listening again with another priority or object changes
    // nothing.
    if (present) return;
    const bool hasObject = isSet(object);
    list.entries.push_back({std::move(fn), std::move(object), hasObject, priority});
    list.needSort = true;
}

void NotifySystem::listenNotify(std::string_view id, Function fn, int priority) {
    listenNotify(id, std::weak_ptr<void>{}, std::move(fn), priority);
}

void NotifySystem::postNotify(std::string_view id, const Args& args) {
    auto& lists = board()._notify_listeners;
    auto it = lists.find(id);
    if (it == lists.end()) {
        Log::print("notifySystem nobody listens", id);
        return;
    }
    List& list = it->second;
    if (list.needSort) {
        // Stable, so priorities 0, 5, 0 become 5, 0, 0 with the two zeros in the order they were
        // added.
        std::stable_sort(list.entries.begin(), list.entries.end(),
                         [](const Entry& a, const Entry& b) { return a.p > b.p; });
        list.needSort = false;
    }
    // Drop entries whose object has gone, then call a copy: a handler may
    // listen, remove or post while it runs.
    std::erase_if(list.entries, [](const Entry& e) { return e.hasObject && e.o.expired(); });
    // The copy shares ownership of the handlers, so one removed during this post stays alive and
    // is still called.
    const std::vector<Entry> calls = list.entries;
    for (const Entry& e : calls) {
        // Holding the locked pointer keeps the object alive for the length of its handler. The
        // check that follows catches objects released by an earlier handler of the same post.
        std::shared_ptr<void> object = e.o.lock();
        if (e.hasObject && !object) continue;
        (*e.f)(object, args);
    }
}

void NotifySystem::removelisten(std::string_view id, const Function& fn) {
    auto& lists = board()._notify_listeners;
    auto it = lists.find(id);
    if (it == lists.end()) return;
    auto& entries = it->second.entries;
    auto e = std::find_if(entries.begin(), entries.end(), [&](const Entry& x) { return x.f == fn; });
    if (e == entries.end()) return;
    // Keeps the handler alive until the function returns, after the erase is complete.
    Entry removed = std::move(*e);
    entries.erase(e);
}

void NotifySystem::cleanup() {
    Board& b = board();
    // Collects the lists so that their handlers are destroyed after the loop, when no iterator is
    // in use.
    std::vector<List> dropped;
    for (auto it = b._notify_listeners.begin(); it != b._notify_listeners.end();) {
        if (b._notify_interal.count(it->first) != 0) {
            ++it;
        } else {
            dropped.push_back(std::move(it->second));
            it = b._notify_listeners.erase(it);
        }
    }
}

std::size_t NotifySystem::listenerCount(std::string_view id) {
    const auto& lists = board()._notify_listeners;
    auto it = lists.find(id);
    return it == lists.end() ? 0 : it->second.entries.size();
}

// Stays true after the last entry is removed, since removelisten leaves the empty list in place.
bool NotifySystem::hasList(std::string_view id) {
    const auto& lists = board()._notify_listeners;
    return lists.find(id) != lists.end();
}
