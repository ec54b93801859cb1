// GUIListView lies outside the client: a list adapter over a list widget.
// This stand-in is the least its callers need: made with the list, a row
// maker taking the index (from 1) and a row filler taking the data, the row
// and the index; SetDataList replaces the rows with one made and filled row
// per datum, in order. A row maker that gives nothing skips that datum.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/ListView.h"

template <typename T>
class GUIListView {
public:
    using Maker = std::function<engine::WidgetPtr(int index)>;
    using Filler = std::function<void(const T& data, const engine::WidgetPtr& row, int index)>;

    GUIListView(std::shared_ptr<engine::ListView> list, Maker maker, Filler filler)
        : list_(std::move(list)), maker_(std::move(maker)), filler_(std::move(filler)) {}

    void SetDataList(const std::vector<T>& data) {
        if (!list_) return;
        list_->removeAllItems();
        for (std::size_t i = 0; i < data.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            auto row = maker_ ? maker_(index) : nullptr;
            if (!row) continue;
            if (filler_) filler_(data[i], row, index);
            list_->pushBackCustomItem(row);
        }
    }

    const std::shared_ptr<engine::ListView>& list() const { return list_; }

private:
    std::shared_ptr<engine::ListView> list_;
    Maker maker_;
    Filler filler_;
};
