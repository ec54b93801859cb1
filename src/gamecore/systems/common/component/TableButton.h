// A group of buttons of which one is selected: the selected one is shown not
// bright (its selected look). Construction selects the first and calls the
// callback with 1; a touch that ends on button i calls the callback with i
// first, then moves the selection there (touching the selected button again
// only calls the callback). Positions count from 1.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
}

class TableButton {
public:
    using Callback = std::function<void(int position)>;

    TableButton(std::vector<std::shared_ptr<engine::Button>> buttons, Callback callback);
    TableButton(const TableButton&) = delete;
    TableButton& operator=(const TableButton&) = delete;
    ~TableButton();

    int selected() const { return selected_; }

private:
    void onTouchEnded(int position);

    std::vector<std::shared_ptr<engine::Button>> buttons_;
    Callback callback_;
    int selected_ = 1;
};
