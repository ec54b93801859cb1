// The rule of the draw histories shown in a list: the first fill makes one
// row per entry; every later refresh rewrites the rows it keeps from the
// entries, adds rows for entries past them and drops rows past the list's
// end; each refresh scrolls to the bottom, where the newest entry stands.
// Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "engine/ui/ListView.h"

class HistoryList {
public:
    // A new row for entry i (from 0), already showing it.
    using MakeRow = std::function<engine::WidgetPtr(std::size_t i)>;
    // Writes entry i into a kept row.
    using WriteRow = std::function<void(engine::Widget& row, std::size_t i)>;

    void refresh(engine::ListView& list, std::size_t count, const MakeRow& make, const WriteRow& write) {
        if (!shown_) list.removeAllItems();
        std::size_t kept = list.getItems().size();
        while (kept > count) {
            list.removeLastItem();
            --kept;
        }
        for (std::size_t i = 0; i < kept; ++i) {
            if (auto row = list.getItem(static_cast<int>(i))) write(*row, i);
        }
        for (std::size_t i = kept; i < count; ++i) {
            if (auto row = make(i)) list.pushBackCustomItem(row);
        }
        shown_ = count;
        list.jumpToBottom();
    }
    // The entries shown by the last refresh; none before the first fill.
    std::optional<std::size_t> shown() const { return shown_; }

private:
    std::optional<std::size_t> shown_;
};
