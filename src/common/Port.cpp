/*
 * Each port adds itself to one shared list when constructed and leaves it when destroyed, which is
 * what all() and missing() read.
 */
#include "common/Port.h"

#include <algorithm>

#include "common/Log.h"

namespace {

std::vector<const PortSlot*>& registry() {
    // Built on first use, inside the first port's constructor, so it is ready during static
    // initialisation and outlives the static ports that erase themselves from it.
    static std::vector<const PortSlot*> ports;
    return ports;
}

}  // namespace

PortSlot::PortSlot(std::string_view name) : name_(name) {
    registry().push_back(this);
}

PortSlot::~PortSlot() {
    auto& ports = registry();
    ports.erase(std::remove(ports.begin(), ports.end(), this), ports.end());
}

const std::vector<const PortSlot*>& PortSlot::all() {
    return registry();
}

std::vector<std::string> PortSlot::missing() {
    std::vector<std::string> names;
    for (const PortSlot* port : registry()) {
        if (!port->installed()) names.push_back(port->name_);
    }
    return names;
}

bool PortSlot::accept(const void* impl, const void* current) {
    // Installing the same implementation again is accepted; only a different one is refused.
    if (current != nullptr && current != impl) {
        Log::logError("port", name_, "has an implementation already; the second one is refused");
        return false;
    }
    installed_ = true;
    return true;
}

void PortSlot::reportMissing() const {
    if (reported_) return;
    reported_ = true;
    Log::logError("port", name_, "is not installed");
}
