// Loads the message catalogue: every Protocol_N module once, each assigning
// its system's encoder and decoder tables. The login flow runs it before the
// first request or handler goes through the catalogue.
#pragma once

#include <cstdint>
#include <vector>

class CatalogueModule;

using CatalogueModuleFn = void (*)(CatalogueModule&);

struct CatalogueModuleEntry {
    std::uint8_t sys;
    CatalogueModuleFn fill;
};

// Every registered module, in ascending system id.
const std::vector<CatalogueModuleEntry>& catalogueModules();

// Loads every module the first time it is called; later calls do nothing.
// A module whose rows break the notation is logged and left out.
void loadAllProtocols();
bool protocolsLoaded();

// Empties both registries and forgets that they were loaded.
void unloadAllProtocols();
