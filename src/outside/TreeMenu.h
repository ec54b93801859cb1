// TreeMenu lies outside the client: a vertical tree menu of rows {id,
// caption, parent} in a list of a given height. Rows with a parent show only
// while their parent is open; a tap on a parent opens or closes its children
// by itself; every tap calls the choice callback with the row id and marks
// that row selected (a parent keeps the selection where it was). The first
// row is shown selected at start. The caller places view() in its menu area.
// Game thread only.
// stand-in: outside
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class ListView;
}  // namespace engine

class TreeMenu {
public:
    struct Row {
        int id = 0;
        std::string caption;
        std::optional<int> parent;
    };
    using Choice = std::function<void(int id)>;

    TreeMenu(std::vector<Row> rows, float width, float height, Choice choice);
    ~TreeMenu();
    TreeMenu(const TreeMenu&) = delete;
    TreeMenu& operator=(const TreeMenu&) = delete;

    const std::shared_ptr<engine::ListView>& view() const { return list_; }
    // A tap on the row (as the row's button gives it).
    void tap(int id);
    bool isOpen(int id) const;
    bool isShown(int id) const;
    int selected() const { return selected_; }
    engine::Button* button(int id) const;

private:
    void rebuild();
    bool hasChildren(int id) const;

    std::vector<Row> rows_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;
    std::vector<int> open_;
    std::shared_ptr<engine::ListView> list_;
    Choice choice_;
    float width_ = 0;
    int selected_ = 0;
};
