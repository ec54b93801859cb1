#include "common/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

constexpr int kMaxFrames = 64;

// "module(symbol+0x1f) [0x4005d0]" -> "demangled symbol (module+0x1f)".
std::string describeFrame(const char* raw) {
    std::string_view line(raw);
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open == std::string_view::npos ? 0 : open);
    const size_t close = line.find(')', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(line);
    const std::string_view module = line.substr(0, open);
    const size_t nameEnd = plus != std::string_view::npos && plus < close ? plus : close;
    const std::string mangled(line.substr(open + 1, nameEnd - open - 1));
    const std::string_view offset = nameEnd < close ? line.substr(nameEnd, close - nameEnd) : std::string_view{};
    std::string name = mangled.empty() ? std::string("?") : mangled;
    if (!mangled.empty()) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
        if (status == 0 && demangled) name = demangled.get();
    }
    return fmt::format("{} ({}{})", name, module, offset);
}

// Naming a frame searches the symbol table of its library, symbol by symbol,
// which takes milliseconds in a large library; a burst of failing messages
// names the same few frames again and again, so the names found are kept
// (up to a bound).
std::string frameName(void* frame) {
    constexpr std::size_t kMaxNames = 4096;
    static std::mutex mutex;
    static std::unordered_map<void*, std::string> names;
    {
        const std::lock_guard lock(mutex);
        if (const auto it = names.find(frame); it != names.end()) return it->second;
    }
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(&frame, 1), std::free);
    std::string name = symbols ? describeFrame(symbols.get()[0]) : fmt::format("{}", frame);
    const std::lock_guard lock(mutex);
    if (names.size() >= kMaxNames) names.clear();
    names.emplace(frame, name);
    return name;
}

}  // namespace

std::string Log::tagLine(std::string_view tag, std::string_view message) {
    std::string line = "[";
    for (char c : tag) line.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    line += "] ";
    line += message;
    return line;
}

std::string Log::traceback(int skip) {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // Some builds put their own frames in front of this one (a sanitizer
    // wraps backtrace), so find the caller's frame by its return address
    // rather than by counting.
    void* const caller = __builtin_return_address(0);
    int first = 1;
    for (int i = 0; i < count; ++i) {
        if (frames[i] == caller) {
            first = i;
            break;
        }
    }
    first += skip > 0 ? skip : 0;
    std::string out = "stack traceback:";
    for (int i = first; i < count; ++i) {
        out += "\n\t";
        out += frameName(frames[i]);
    }
    return out;
}

void Log::logCallStack() {
    // Leave out logCallStack and print_stack: the stack starts at the caller.
    native::SystemHelpers::log(traceback(2), native::kLogYellow);
}
