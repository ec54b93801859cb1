// Checked references on shared objects, with a leak report at quit.
//
// safe_retain takes one reference on an object and remembers where it was
// taken (the caller's source location and an optional note, in place of a
// full call stack); safe_release gives one such reference back. At quit the
// final state calls safe_retain_check, which reports every reference still
// held -- a debug build's leak check. Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <source_location>
#include <string_view>

namespace debug_refs_detail {
bool retain(std::shared_ptr<const void> object, std::string_view note, const std::source_location& where);
bool release(const void* object);
}  // namespace debug_refs_detail

// Takes a reference on `object`. An empty pointer is a programming error:
// it is logged and nothing is taken (result false).
template <typename T>
bool safe_retain(const std::shared_ptr<T>& object, std::string_view note = {},
                 std::source_location where = std::source_location::current()) {
    return debug_refs_detail::retain(std::shared_ptr<const void>(object), note, where);
}

// Gives back one reference that safe_retain took on `object`. An empty
// pointer does nothing; an object that holds no such reference is logged and
// left alone (result false), so a stray release never drops a reference that
// someone else owns.
template <typename T>
bool safe_release(const std::shared_ptr<T>& object) {
    if (!object) return false;
    return debug_refs_detail::release(object.get());
}
inline bool safe_release(std::nullptr_t) {
    return false;
}

// Logs "_debug_retain_check:", then every reference still held with where it
// was taken, and, when any remain, a one-line notice under the title
// "Ref leaks!". Returns the number of references still held.
std::size_t safe_retain_check();
