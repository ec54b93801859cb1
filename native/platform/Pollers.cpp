#include "native/platform/Pollers.h"

#include <map>

namespace native {
namespace {

struct Registry {
    std::map<int, Poller> pollers;
    int next = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

int addPoller(Poller poller) {
    auto& r = registry();
    int id = r.next++;
    r.pollers.emplace(id, std::move(poller));
    return id;
}

void removePoller(int id) { registry().pollers.erase(id); }

void pollAll() {
    // A poller may add or remove pollers while it runs: walk by id, skip the
    // removed ones and leave the added ones for the next frame.
    auto& r = registry();
    const int last = r.next;
    for (auto it = r.pollers.begin(); it != r.pollers.end() && it->first < last;) {
        const int id = it->first;
        Poller poller = it->second;
        poller();
        it = r.pollers.upper_bound(id);
    }
}

}  // namespace native
