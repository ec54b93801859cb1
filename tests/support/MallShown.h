// The mall as the player finds it after a jump into it: whether the shop
// window "mallWin" is open, the top tab and the sub-tab it shows and the item
// of the goods it has selected (the first listed goods unless the jump asked
// for another listed item). MallTable puts a shop table of the test's own
// rows in place of the shipped one while it lives, so that the items a test
// offers are listed; the mall window closes with it.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/mall/view/MallWin.h"
#include "tests/support/ResourceOverlay.h"

namespace testsupport {

struct MallShown {
    int tab = 0;
    int subTab = 0;
    std::optional<int> item;
    bool operator==(const MallShown&) const = default;
};

inline void PrintTo(const MallShown& s, std::ostream* os) {
    *os << "tab " << s.tab << ", sub-tab " << s.subTab << ", item ";
    if (s.item) {
        *os << *s.item;
    } else {
        *os << "none";
    }
}

// The sub-tab the window lists: the row of its top tab whose goods it asked
// for (and buys from); 0 before one.
inline int listedSubTab(const MallWin& win) {
    const auto types = MallConfig::getSubTypes(win.curPageIndex().value_or(0));
    for (std::size_t i = 0; i < types.labelIds.size(); ++i) {
        if (types.labelIds[i] == win.selectSubTabIndex()) return static_cast<int>(i) + 1;
    }
    return 0;
}

// None while the mall window is not open.
inline std::optional<MallShown> mallShown() {
    const auto win = std::dynamic_pointer_cast<MallWin>(UIManager::instance().find_window(MallWin::kWindowName));
    if (!win) return std::nullopt;
    MallShown shown;
    shown.tab = win->curPageIndex().value_or(0);
    shown.subTab = listedSubTab(*win);
    const int cell = win->selectedCell();
    const auto& goods = win->listedGoods();
    if (cell >= 1 && cell <= static_cast<int>(goods.size())) shown.item = goods[static_cast<std::size_t>(cell - 1)].itemId;
    return shown;
}

class MallTable {
public:
    // One shop row: its top tab and the items it sells, in order (priced 10
    // yuanbao each, goods ids from 1 on).
    struct Row {
        int topTab = 1;
        std::vector<int> items;
    };
    explicit MallTable(const std::vector<Row>& rows) {
        std::string json = "[";
        int goodsId = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (r > 0) json += ",";
            json += R"({"name":"row)" + std::to_string(r + 1) + R"(","subType":)" + std::to_string(rows[r].topTab) +
                    R"(,"items":[)";
            for (std::size_t i = 0; i < rows[r].items.size(); ++i) {
                if (i > 0) json += ",";
                json += R"({"id":)" + std::to_string(++goodsId) + R"(,"itemId":)" + std::to_string(rows[r].items[i]) +
                        R"(,"price":[{"type":3,"price":10}]})";
            }
            json += "]}";
        }
        json += "]";
        overlay_.write(MallConfig::kPath, json);
        overlay_.use();
        MallConfig::reload();
    }
    // The mall window goes first: it points into the rows it shows.
    ~MallTable() {
        UIManager::instance().hide_window(MallWin::kWindowName);
        MallConfig::reload();
    }
    MallTable(const MallTable&) = delete;
    MallTable& operator=(const MallTable&) = delete;

private:
    ResourceOverlay overlay_;
};

}  // namespace testsupport
