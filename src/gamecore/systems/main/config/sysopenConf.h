// The feature-open table: per feature id the hero level from which the
// feature opens (res/data/config/main/sysopenConf.json, rows keyed by the
// feature id with `sysId`, `sysName` and `OpenLevel`). For now it holds the
// rows the client reads; the feature gating completes it.
// Game thread only.
#pragma once

#include <optional>

class sysopenConf {
public:
    sysopenConf() = delete;

    static constexpr const char* kFile = "res/data/config/main/sysopenConf.json";

    // The open level of the feature; none (logged once) without a row.
    static std::optional<int> OpenLevel(int sysId);
    // Forgets the loaded rows: the next read loads the file again.
    static void reload();
};
