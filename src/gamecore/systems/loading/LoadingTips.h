// The tips of the enter-game loading window: res/data/config/loading/loadingConf.json
// (read on first use), {"loadingConf": ["<tip>", ...], "IconTable": [<icon number>, ...]};
// the icon of a tip has the tip's index; a tip without an icon number (or
// with one that is not a positive whole number) uses icon 1.
#pragma once

#include <string>
#include <vector>

namespace loadingtips {

inline constexpr const char* kTableFile = "res/data/config/loading/loadingConf.json";

struct Tip {
    std::string text;
    int icon = 1;
};

// The tips in table order (empty, logged, when the table cannot be read).
const std::vector<Tip>& tips();
// Forgets the tips read: the next tips() reads the table again.
void reset();

}  // namespace loadingtips
