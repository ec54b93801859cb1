#include "native/system/MessageSink.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace native {
namespace {

struct SinkState {
    std::mutex mutex;
    std::deque<std::string> messages;
    std::size_t capacity = MessageSink::kDefaultCapacity;
    std::size_t pushed = 0;
};

SinkState& state() {
    static SinkState s;
    return s;
}

// The first `limit` bytes of the text, not ending inside a UTF-8 sequence.
std::string_view cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // Step back over continuation bytes (10xxxxxx) to the start of the
    // character that the limit splits.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void trim(SinkState& s) {
    while (s.messages.size() > s.capacity) s.messages.pop_front();
}

}  // namespace

void MessageSink::push(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.messages.emplace_back(cut(text, kMaxMessageBytes));
    ++s.pushed;
    trim(s);
}

std::vector<std::string> MessageSink::recent() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return {s.messages.begin(), s.messages.end()};
}

std::size_t MessageSink::pushedCount() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.pushed;
}

void MessageSink::setCapacity(std::size_t capacity) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capacity = std::max<std::size_t>(1, capacity);
    trim(s);
}

std::size_t MessageSink::capacity() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.capacity;
}

void MessageSink::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.messages.clear();
    s.pushed = 0;
    s.capacity = kDefaultCapacity;
}

void g_pushMsg(std::string_view text) {
    MessageSink::push(text);
}

}  // namespace native
