// GUIListView lies outside the client: a list of rows over a list widget of
// a window's layout, made from two callbacks. `createItem(index)` returns a
// new row widget and `updateItem(data, row, index)` fills a row from one
// element. SetDataList shows one row per element, in list order, replacing
// the rows shown before (existing rows are refilled, missing ones made,
// spare ones removed).
// Game thread only.
// stand-in: outside
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/ListView.h"

template <typename T>
class GUIListView {
public:
    using CreateItem = std::function<engine::WidgetPtr(int index)>;
    using UpdateItem = std::function<void(const T& data, const engine::WidgetPtr& row, int index)>;

    GUIListView(std::shared_ptr<engine::ListView> list, CreateItem createItem, UpdateItem updateItem)
        : list_(std::move(list)), createItem_(std::move(createItem)), updateItem_(std::move(updateItem)) {}

    void SetDataList(const std::vector<T>& data) {
        if (!list_) return;
        while (list_->getItems().size() > data.size()) list_->removeLastItem();
        for (std::size_t i = list_->getItems().size(); i < data.size(); ++i) {
            auto row = createItem_(static_cast<int>(i));
            if (row) list_->pushBackCustomItem(row);
        }
        const auto& rows = list_->getItems();
        for (std::size_t i = 0; i < data.size() && i < rows.size(); ++i) updateItem_(data[i], rows[i], static_cast<int>(i));
        // Rows are placed now, not on the next frame, so they can be touched at once.
        list_->refreshView();
    }

    const std::shared_ptr<engine::ListView>& list() const { return list_; }
    std::size_t rowCount() const { return list_ ? list_->getItems().size() : 0; }

private:
    std::shared_ptr<engine::ListView> list_;
    CreateItem createItem_;
    UpdateItem updateItem_;
};
