// The pick grid of the resolve windows: bag slots laid in rows of a list,
// each with a tick that a tap on the slot flips; a press held for a while
// runs the owner's hold action (the item's tooltip), and the release after it
// still flips the choice; a finger that slides off cancels the hold and
// leaves the choice. Select-all sets every tick. Every fill starts with
// nothing chosen. The owner sets the slots' icons; the picker places them
// and takes their touches.
// Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine
class BagSlot;
class Timer;

class SlotPicker {
public:
    struct Grid {
        int perRow = 1;
        engine::Size rowSize;
        // A slot's left edge is left + column * step, its bottom `bottom`.
        float step = 0.0f;
        float left = 0.0f;
        float bottom = 0.0f;
        // The tick's centre in the slot.
        engine::Vec2 tick;
    };
    enum class Hold { Repeat, Once };

    // `tick` is a frame name of a loaded sheet; the hold action runs after
    // `holdSeconds`, again every `holdSeconds` while held (Repeat) or once.
    SlotPicker(std::shared_ptr<engine::ListView> list, Grid grid, std::string tick, float holdSeconds, Hold hold);
    ~SlotPicker();
    SlotPicker(const SlotPicker&) = delete;
    SlotPicker& operator=(const SlotPicker&) = delete;

    // Lays the slots into the list in place of the last ones, nothing chosen;
    // a hold on slot i runs onHold(i).
    void fill(std::vector<std::shared_ptr<BagSlot>> slots, std::function<void(std::size_t)> onHold);
    // Runs after every change of the choices (a tap, select-all).
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

    // ---- what a finger on slot i does (the slots' touches call them) ----
    void press(std::size_t i);
    void release(std::size_t i);
    void cancel();
    void setAll(bool flag);

    bool holding() const;
    const std::vector<bool>& chosen() const { return chosen_; }
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }
    // The items of the chosen slots, in slot order (items as the slots were filled).
    template <typename T>
    std::vector<T> picked(const std::vector<T>& items) const {
        std::vector<T> out;
        for (std::size_t i = 0; i < items.size() && i < chosen_.size(); ++i) {
            if (chosen_[i]) out.push_back(items[i]);
        }
        return out;
    }

private:
    void mark(std::size_t i);

    std::shared_ptr<engine::ListView> list_;
    Grid grid_;
    std::string tick_;
    float holdSeconds_;
    Hold hold_;
    std::shared_ptr<Timer> timer_;
    std::function<void(std::size_t)> onHold_;
    std::function<void()> changed_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::vector<std::shared_ptr<engine::Widget>> ticks_;
    std::vector<bool> chosen_;
};
