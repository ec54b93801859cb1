// A grid list over a scroll widget: one cell per entry of a list, laid out
// row by row from the top left, so that every entry of a long list can be
// reached by scrolling. Cells are made on demand by the factory (given the
// cell index from 1) and kept for the next list; the fill operation puts an
// entry into its cell. Cells beyond the current list are hidden, not
// destroyed. The cell size is the first cell's content size times its scale.
//
// The three numbers: the number of columns, the space across and the space
// downwards between cells, in points.
// Game thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

template <typename Entry>
class GUIGrid {
public:
    using Factory = std::function<engine::NodePtr(int index)>;
    using Fill = std::function<void(const Entry& entry, const engine::NodePtr& cell, int index)>;

    GUIGrid(std::shared_ptr<engine::ScrollView> scroll, Factory factory, Fill fill, int columns = 4, float spaceX = 12,
            float spaceY = 5)
        : scroll_(std::move(scroll)),
          factory_(std::move(factory)),
          fill_(std::move(fill)),
          columns_(std::max(1, columns)),
          spaceX_(spaceX),
          spaceY_(spaceY) {}

    const std::shared_ptr<engine::ScrollView>& GetView() const { return scroll_; }
    std::size_t cellCount() const { return cells_.size(); }
    const std::vector<engine::NodePtr>& cells() const { return cells_; }

    void SetDataList(const std::vector<Entry>& list) {
        if (!scroll_) return;
        while (cells_.size() < list.size()) {
            auto cell = factory_ ? factory_(static_cast<int>(cells_.size()) + 1) : nullptr;
            if (!cell) cell = engine::Node::create();
            scroll_->addChild(cell);
            cells_.push_back(std::move(cell));
        }
        const engine::Size cell = cellSize();
        const std::size_t rows = (list.size() + static_cast<std::size_t>(columns_) - 1) / static_cast<std::size_t>(columns_);
        const engine::Size view = scroll_->getContentSize();
        // The spaces stand between cells, not after the last.
        const auto across = static_cast<float>(std::min<std::size_t>(list.size(), static_cast<std::size_t>(columns_)));
        const float width = across * cell.width + std::max(0.0f, across - 1) * spaceX_;
        const float used = static_cast<float>(rows) * cell.height + std::max(0.0f, static_cast<float>(rows) - 1) * spaceY_;
        const float height = std::max(view.height, used);
        scroll_->setInnerContainerSize({std::max(view.width, width), height});
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const bool used = i < list.size();
            cells_[i]->setVisible(used);
            if (!used) continue;
            const auto col = static_cast<float>(i % static_cast<std::size_t>(columns_));
            const auto row = static_cast<float>(i / static_cast<std::size_t>(columns_));
            // Cells stand on their centres.
            cells_[i]->setPosition(col * (cell.width + spaceX_) + cell.width / 2,
                                   height - row * (cell.height + spaceY_) - cell.height / 2);
            if (fill_) fill_(list[i], cells_[i], static_cast<int>(i) + 1);
        }
        scroll_->jumpToTop();
    }

private:
    engine::Size cellSize() const {
        if (cells_.empty()) return {0, 0};
        const auto& c = cells_.front();
        const engine::Size s = c->getContentSize();
        return {s.width * c->getScaleX(), s.height * c->getScaleY()};
    }

    std::shared_ptr<engine::ScrollView> scroll_;
    Factory factory_;
    Fill fill_;
    int columns_;
    float spaceX_, spaceY_;
    std::vector<engine::NodePtr> cells_;
};
