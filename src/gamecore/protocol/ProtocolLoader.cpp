/*
 * Fills and installs every catalogue module in turn; one that throws is logged and the rest still
 * load.
 */
#include "gamecore/protocol/ProtocolLoader.h"

#include <exception>

#include "common/Log.h"
#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/ProtocolFuncMap.h"

// The same list is expanded here into declarations and below into table entries, so the two cannot
// differ.
#define PROTOCOL_MODULE(id) void Protocol_##id(CatalogueModule& m);
#include "gamecore/protocol/ProtocolModules.inc"
#undef PROTOCOL_MODULE

namespace {
bool g_loaded = false;
}

const std::vector<CatalogueModuleEntry>& catalogueModules() {
    static const std::vector<CatalogueModuleEntry> modules{
#define PROTOCOL_MODULE(id) {id, &Protocol_##id},
#include "gamecore/protocol/ProtocolModules.inc"
#undef PROTOCOL_MODULE
    };
    return modules;
}

void loadAllProtocols() {
    if (g_loaded) return;
    // Set before the loop, so a nested call returns at once and a failed module is not tried again
    // until unloadAllProtocols resets the flag.
    g_loaded = true;
    for (const CatalogueModuleEntry& entry : catalogueModules()) {
        try {
            CatalogueModule module(entry.sys);
            entry.fill(module);
            module.install();
        } catch (const std::exception& e) {
            Log::release_print("protocol module", static_cast<int>(entry.sys), "not loaded:", e.what());
        }
    }
}

bool protocolsLoaded() {
    return g_loaded;
}

void unloadAllProtocols() {
    protocol_func_map_client.clear();
    protocol_func_map_server.clear();
    g_loaded = false;
}
