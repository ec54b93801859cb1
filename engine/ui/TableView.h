// A vertical table of rows of one size that makes rows on demand: only the
// rows in sight (and one beyond each edge) exist as widgets; a row that
// scrolls out goes to a spare pool and the next row to come into sight takes
// it back and is filled again for its index. A new row widget is made only
// when no spare one is left. The rows fill from the top.
//
// The owner gives a row maker (a fresh row widget) and a filler (writes the
// record at an index into a row, binding its buttons anew), then the row
// count through reloadData. The filler must write everything a row shows:
// a reused row keeps whatever the previous index left in it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView : public ScrollView {
public:
    using RowMaker = std::function<std::shared_ptr<Widget>()>;
    using RowFiller = std::function<void(Widget& row, std::size_t index)>;

    TableView();
    static std::shared_ptr<TableView> create() { return std::make_shared<TableView>(); }

    void setRowHeight(float height) { rowHeight_ = height; }
    float getRowHeight() const { return rowHeight_; }
    void setRowMaker(RowMaker maker) { maker_ = std::move(maker); }
    void setRowFiller(RowFiller filler) { filler_ = std::move(filler); }

    // Sets the row count, scrolls to the top and refills the rows in sight.
    void reloadData(std::size_t rowCount);
    // Refills the rows in sight from their indices, where the view stands.
    void refreshRows();
    std::size_t rowCount() const { return rowCount_; }
    // The row shown for an index, or nothing when it is out of sight.
    Widget* rowAt(std::size_t index) const;
    // The index a shown row stands for.
    std::optional<std::size_t> indexOf(const Widget* row) const;
    // Row widgets made so far (shown and spare).
    std::size_t madeRows() const { return made_; }
    // Rows in sight now, by index.
    const std::map<std::size_t, std::shared_ptr<Widget>>& shownRows() const { return shown_; }

    // Brings the row of that index into sight (top of the view when possible).
    void scrollToRow(std::size_t index);

private:
    void layoutRows();
    float rowHeight_ = 60.0f;
    std::size_t rowCount_ = 0;
    RowMaker maker_;
    RowFiller filler_;
    std::map<std::size_t, std::shared_ptr<Widget>> shown_;
    std::vector<std::shared_ptr<Widget>> spare_;
    std::size_t made_ = 0;
};

}  // namespace engine
