// A first-in first-out queue: entries kept by whole-number position, the
// front position and the next free position both counting from 1 and only
// growing; a popped slot is cleared. The bag's item-get effects and other
// windows' award effects queue through it.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <utility>

template <typename T>
class StructQueue {
public:
    void push(T entry) { _queue.emplace(_rear++, std::move(entry)); }
    // Takes and clears the front entry; none when empty.
    std::optional<T> pop() {
        if (isEmpty()) return std::nullopt;
        auto it = _queue.find(_font);
        std::optional<T> out;
        if (it != _queue.end()) {
            out = std::move(it->second);
            _queue.erase(it);
        }
        ++_font;
        return out;
    }
    // The front entry without taking it; none when empty.
    const T* getTop() const {
        if (isEmpty()) return nullptr;
        const auto it = _queue.find(_font);
        return it == _queue.end() ? nullptr : &it->second;
    }
    bool isEmpty() const { return _font == _rear; }
    long long getCount() const { return _rear - _font; }
    // The waiting entries, front first.
    template <typename Fn>
    bool any(Fn&& fn) const {
        for (const auto& [pos, entry] : _queue) {
            if (fn(entry)) return true;
        }
        return false;
    }

private:
    std::map<long long, T> _queue;
    long long _font = 1;
    long long _rear = 1;
};
