#include "gamecore/register/PacketRegister.h"

#include <exception>

#include "common/Log.h"

void PacketRegister::registerAllProtocol() {
    if (registered_) return;
    registered_ = true;
    const int failed = runRows(rows());
    if (failed > 0) Log::logError("PacketRegister:registerAllProtocol", failed, "registration(s) failed");
}

int PacketRegister::runRows(const std::vector<Row>& table) {
    int failed = 0;
    for (const Row& row : table) {
        runOrder_.push_back(std::string(row.model) + ":" + row.method);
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

void PacketRegister::resetForTests() {
    registered_ = false;
    runOrder_.clear();
}
