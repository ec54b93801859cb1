// The gold return's table (res/data/config/yunying/caishenjubaoConf.json),
// one row per configuration variant: the description and the percentage of
// the total returned on each event day. Read on the first lookup; a missing
// or broken file is logged once and reads as empty.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CaiShenJuBaoRow {
    std::string des;
    // Element d - 1 is the percentage of event day d.
    std::vector<int> percent;
};

class caishenjubaoConf {
public:
    static constexpr const char* kFile = "res/data/config/yunying/caishenjubaoConf.json";
    // The row of the variant, or nothing.
    static const CaiShenJuBaoRow* row(std::optional<int> variant);
    // The percentage of event day `day` in the row; 0 without one.
    static int percentOf(const CaiShenJuBaoRow* row, int day);
    static void reload();
};
