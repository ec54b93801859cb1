// The dungeon table `FuBen` ("res/data/config/fuben/FuBen.json"): a JSON list
// of rows {fbid, fbname, fbDesc}, in the table's order. Read once on first
// use. Rows without a whole-number `fbid` are left out with a log line; an id
// without a row is logged once and answered with nothing.
//
// Game thread only.
#pragma once

#include <string>
#include <vector>

struct FuBenRow {
    int fbid = 0;
    std::string fbname;
    std::string fbDesc;
};

class FuBenConfig {
public:
    FuBenConfig() = delete;

    static constexpr const char* kFile = "res/data/config/fuben/FuBen.json";

    // The first row of the id; the pointer stays valid until reload().
    static const FuBenRow* getRow(int fbId);
    // Every usable row in table order.
    static const std::vector<FuBenRow>& rows();

    // Forgets the table (and which misses were logged).
    static void reload();
};
