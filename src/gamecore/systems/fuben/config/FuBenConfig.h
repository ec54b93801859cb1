// The dungeon table `FuBen` ("res/data/config/fuben/FuBen.json"): a JSON list
// of rows {fbid, fbname, fbDesc, groupId, sceneIds, minLevel, daycount,
// fbTime, minPlayCount, maxPlayCount, cache}, in the table's order. Read once
// on first use. Readers address rows by id and by position (row 1 is the
// first of the file; a row keeps its position when an earlier one is left
// out). Rows without a whole-number `fbid` are left out with a log line; an
// id or a position without a row is logged once and answered with nothing.
//
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct FuBenRow {
    int fbid = 0;
    std::string fbname;
    std::string fbDesc;
    int groupId = 0;
    std::vector<int> sceneIds;
    int minLevel = 0;
    int daycount = 0;
    int fbTime = 0;
    int minPlayCount = 0;
    int maxPlayCount = 0;
    int cache = 0;
    // The row's place in the file, from 1.
    int position = 0;
};

class FuBenConfig {
public:
    FuBenConfig() = delete;

    static constexpr const char* kFile = "res/data/config/fuben/FuBen.json";

    // The first row of the id; the pointer stays valid until reload().
    static const FuBenRow* getRow(int fbId);
    // The row at that place of the file (from 1); nothing for a place the
    // file lacks or whose row was left out (logged once per place).
    static const FuBenRow* rowAt(int position);
    // The `fbid` of the row at that place, as rowAt.
    static std::optional<int> fbidAt(int position);
    // Every usable row in table order.
    static const std::vector<FuBenRow>& rows();

    // Forgets the table (and which misses were logged).
    static void reload();
};
