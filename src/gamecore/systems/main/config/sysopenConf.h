// The feature-open table (res/data/config/main/sysopenConf.json, rows keyed by
// the feature id): per feature its `sysId`, display name `sysName`, the hero
// level `OpenLevel` from which it opens, the server-open day `OpenServerDay`
// from which it opens (0 or absent: the day does not matter) and `openIndex`,
// its position in the next-feature sequence (0: none).
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

class sysopenConf {
public:
    sysopenConf() = delete;

    static constexpr const char* kFile = "res/data/config/main/sysopenConf.json";

    // One position of the next-feature sequence.
    struct SequenceEntry {
        int sysId = 0;
        int openLevel = 0;
        bool operator==(const SequenceEntry&) const = default;
    };

    // The open level of the feature; none (logged once) without a row.
    static std::optional<int> OpenLevel(int sysId);
    // The server-open day of the feature; none without a row or when the
    // row gives no day (or 0).
    static std::optional<int> OpenServerDay(int sysId);
    // The display name of the feature; none without a row.
    static std::optional<std::string> sysName(int sysId);
    // The next-feature sequence: positions 1, 2, 3, ... in order, up to the
    // first missing position (a position given twice keeps its first row
    // and is logged).
    static const std::vector<SequenceEntry>& sequence();
    // Forgets the loaded rows: the next read loads the file again.
    static void reload();
};
