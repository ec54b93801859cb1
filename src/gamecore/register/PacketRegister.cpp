#include "gamecore/register/PacketRegister.h"

#include <exception>

#include "common/Log.h"

struct PacketRegister::State {
    bool registered = false;
    std::vector<std::string> runOrder;
};

PacketRegister::State& PacketRegister::state() {
    static State s;
    return s;
}

void PacketRegister::registerAllProtocol() {
    if (state().registered) return;
    state().registered = true;
    const int failed = runRows(rows());
    if (failed > 0) Log::logError("PacketRegister:registerAllProtocol", failed, "registration(s) failed");
}

int PacketRegister::runRows(const std::vector<Row>& table) {
    int failed = 0;
    for (const Row& row : table) {
        state().runOrder.push_back(std::string(row.model) + ":" + row.method);
        try {
            row.call();
        } catch (const std::exception& e) {
            ++failed;
            Log::logError("PacketRegister:", row.model, row.method, "failed:", e.what());
        } catch (...) {
            ++failed;
            Log::logError("PacketRegister:", row.model, row.method, "failed");
        }
    }
    return failed;
}

void PacketRegister::reset() {
    state() = State{};
}

bool PacketRegister::hasRegistered() {
    return state().registered;
}

const std::vector<std::string>& PacketRegister::debugRunOrder() {
    return state().runOrder;
}
