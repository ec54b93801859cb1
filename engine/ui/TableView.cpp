/*
 * Maps the scroll position to a range of row indices and keeps widgets just for that range. Both
 * scrolling and reloadData end in layoutRows, which first returns rows outside the range to the
 * spare pool, then places and fills the missing ones. A row widget is held either in the shown map
 * or in the spare pool, and hidden while spare.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView() {
    setDirection(Direction::Vertical);
    ScrollView::addEventListener([this](ScrollView*, EventType type) {
        if (type == EventType::ContainerMoved || type == EventType::Scrolling) layoutRows();
    });
}

void TableView::reloadData(std::size_t rowCount) {
    rowCount_ = rowCount;
    // With the shown map emptied, layoutRows treats each row in range as missing and fills it
    // again, even if its index did not change.
    for (auto& [index, row] : shown_) {
        row->setVisible(false);
        spare_.push_back(row);
    }
    shown_.clear();
    const Size view = getContentSize();
    // The container is never shorter than the view, so a few rows still start at the top: 3 rows
    // of 60 in a view of 400 put row 0 at y = 340.
    setInnerContainerSize({view.width, std::max(view.height, rowHeight_ * static_cast<float>(rowCount_))});
    jumpToPercentVertical(0.0f);
    layoutRows();
}

void TableView::refreshRows() {
    if (!filler_) return;
    for (auto& [index, row] : shown_) filler_(*row, index);
}

Widget* TableView::rowAt(std::size_t index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

std::optional<std::size_t> TableView::indexOf(const Widget* row) const {
    for (const auto& [index, shown] : shown_) {
        if (shown.get() == row) return index;
    }
    return std::nullopt;
}

void TableView::scrollToRow(std::size_t index) {
    const float inner = getInnerContainer()->getContentSize().height;
    const float view = getContentSize().height;
    if (inner <= view) return;
    const float top = rowHeight_ * static_cast<float>(index);
    // Row 10 of height 60 in a container of 1800 and a view of 300 gives 600 / 1500, so 40
    // percent. Rows near the end clamp to 100 and show lower in the view.
    jumpToPercentVertical(std::clamp(top / (inner - view) * 100.0f, 0.0f, 100.0f));
    layoutRows();
}

void TableView::layoutRows() {
    if (rowHeight_ <= 0.0f || !maker_) return;
    const float innerHeight = getInnerContainer()->getContentSize().height;
    const float viewHeight = getContentSize().height;
    // Distance of the view's top edge below the container's top edge.
    const float offset = innerHeight - viewHeight + getInnerContainerPosition().y;
    const auto first = static_cast<std::ptrdiff_t>(std::floor(offset / rowHeight_)) - 1;
    const auto last = static_cast<std::ptrdiff_t>(std::ceil((offset + viewHeight) / rowHeight_));
    const auto lo = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, first));
    const auto hi = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(last, 0, static_cast<std::ptrdiff_t>(rowCount_)));
    // Rows are given back before new ones are sought, so a row leaving at one edge can serve the
    // other in the same pass.
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->first < lo || it->first >= hi) {
            it->second->setVisible(false);
            spare_.push_back(it->second);
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t i = lo; i < hi; ++i) {
        if (shown_.count(i)) continue;
        std::shared_ptr<Widget> row;
        if (!spare_.empty()) {
            row = spare_.back();
            spare_.pop_back();
        } else {
            row = maker_();
            // A maker that returns null ends the pass; rows placed so far stay, and a later pass
            // tries again.
            if (!row) return;
            ++made_;
            addChild(row);
        }
        row->setVisible(true);
        row->setAnchorPoint({0.0f, 0.0f});
        row->setPosition(0.0f, innerHeight - rowHeight_ * static_cast<float>(i + 1));
        // Entered before the filler runs, so rowAt and indexOf already find the row from inside
        // it.
        shown_[i] = row;
        if (filler_) filler_(*row, i);
    }
}

}  // namespace engine
