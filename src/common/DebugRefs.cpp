/*
 * Keeps a process-wide multimap from object address to a held shared_ptr, so each entry is a real
 * reference that keeps its object alive. retain adds an entry, release removes one with the same
 * address, and safe_retain_check reports what is left without releasing it.
 */
#include "common/DebugRefs.h"

#include <map>
#include <string>

#include "common/Log.h"

namespace {

struct Retained {
    std::shared_ptr<const void> object;
    std::string note;
    std::source_location where;
};

// Keyed by object address; one entry per reference taken.
std::multimap<const void*, Retained>& retained() {
    static std::multimap<const void*, Retained> refs;
    return refs;
}

constexpr std::string_view kSeparator = "----------------------------------------";

}  // namespace

namespace debug_refs_detail {

bool retain(std::shared_ptr<const void> object, std::string_view note, const std::source_location& where) {
    if (!object) {
        Log::logError("safe_retain of nothing at", where.file_name(), where.line());
        return false;
    }
    // The address must be read before the move below empties `object`.
    const void* key = object.get();
    retained().emplace(key, Retained{std::move(object), std::string(note), where});
    return true;
}

bool release(const void* object) {
    auto& refs = retained();
    // An object retained twice has two entries under one key, and one call removes just one of
    // them; which one is not tied to the place that took it.
    auto it = refs.find(object);
    if (it == refs.end()) {
        Log::logError("safe_release of an object that safe_retain does not hold:", object);
        return false;
    }
    // Erase the entry last: dropping the reference may destroy the object.
    auto ref = std::move(it->second.object);
    refs.erase(it);
    // If this destroys the object, its destructor may itself call release: the entry is already
    // gone and `it` is no longer used.
    ref.reset();
    return true;
}

}  // namespace debug_refs_detail

std::size_t safe_retain_check() {
    Log::tagPrint("_debug_retain_check:");
    const auto& refs = retained();
    for (const auto& [key, ref] : refs) {
        Log::logWarn(fmt::format("retained at {}:{} ({}){}{}", ref.where.file_name(), ref.where.line(),
                                 ref.where.function_name(), ref.note.empty() ? "" : " ", ref.note));
        Log::tagPrint(kSeparator);
    }
    if (!refs.empty()) {
        const std::string notice =
            fmt::format("{} reference(s) taken with safe_retain were never released", refs.size());
        Log::logError(notice);
        // No native message box yet: the notice goes to the log under its title.
        Log::logError("Ref leaks!", notice);
    }
    return refs.size();
}
