// The client's print family over the device log (native::SystemHelpers::log).
//
// The ordinary prints are silent from start so that the many print calls of
// the client cost nothing in normal play; the hidden double tap of the login
// and settings windows points `print` at the release log with
// setPrintToRelease(). Nothing switches the others back on.
//
//   Log::print(...)          silent until setPrintToRelease(), then release_print
//   Log::printLog/printError/printInfo/printf/dump/r_print/xprint(...)
//                            always silent
//   Log::tagPrint(...)       "[LOG] " and the arguments, green
//   Log::print_stack(...)    tagPrint, then the call stack in yellow
//   Log::release_print(...)  always reaches the log (native release log)
//   Log::origin_print(...)   the plain device log line
//   Log::logInfo/logWarn/logError(...)
//                            always-on tagged lines "[INFO]" green,
//                            "[WARN]" yellow, "[ERROR]" red, for diagnostics
//
// Every variadic print turns each argument into text (an absent value --
// std::nullopt, nullptr, an empty optional or pointer -- as "nil", numbers in
// their shortest form) and joins them with single blanks. `printf` is a member
// here so that it never meets the C library's printf.
#pragma once

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/utils/StringEx.h"
#include "native/system/SystemHelpers.h"

class Log {
public:
    Log() = delete;

    // ---- the switchable and the silenced prints --------------------------

    template <typename... Args>
    static void print(const Args&... args) {
        if (printOn_.load(std::memory_order_relaxed)) release_print(args...);
    }
    template <typename... Args>
    static void printLog(const Args&...) {}
    template <typename... Args>
    static void printError(const Args&...) {}
    template <typename... Args>
    static void printInfo(const Args&...) {}
    template <typename... Args>
    static void printf(const Args&...) {}
    template <typename... Args>
    static void dump(const Args&...) {}
    template <typename... Args>
    static void r_print(const Args&...) {}
    template <typename... Args>
    static void xprint(const Args&...) {}

    // Points `print` at the release log (the windows' double tap).
    static void setPrintToRelease() { printOn_.store(true, std::memory_order_relaxed); }
    // Silences `print` again (as at start).
    static void silencePrint() { printOn_.store(false, std::memory_order_relaxed); }
    static bool isPrintToRelease() { return printOn_.load(std::memory_order_relaxed); }

    // A print setting kept aside to come back to: entering the game scene
    // restores it (restoreSavedPrint), so logging switched on at the login
    // window returns to the kept setting. Nothing is kept unless
    // savePrintSetting was called; then restoreSavedPrint changes nothing.
    static void savePrintSetting() { savedPrint_.store(isPrintToRelease() ? 1 : 0, std::memory_order_relaxed); }
    static void forgetSavedPrintSetting() { savedPrint_.store(-1, std::memory_order_relaxed); }
    static void restoreSavedPrint() {
        const int saved = savedPrint_.load(std::memory_order_relaxed);
        if (saved >= 0) printOn_.store(saved == 1, std::memory_order_relaxed);
    }

    // ---- always-on lines --------------------------------------------------

    template <typename... Args>
    static void release_print(const Args&... args) {
        native::SystemHelpers::release_print(join(args...));
    }
    template <typename... Args>
    static void origin_print(const Args&... args) {
        native::SystemHelpers::log(join(args...), native::kLogPlain);
    }

    // "[" + upper-case tag + "] " + the joined arguments, in the given colour.
    template <typename... Args>
    static void logTag(std::string_view tag, int colour, const Args&... args) {
        native::SystemHelpers::log(tagLine(tag, join(args...)), colour);
    }
    template <typename... Args>
    static void tagPrint(const Args&... args) {
        logTag("LOG", native::kLogGreen, args...);
    }
    template <typename... Args>
    static void logInfo(const Args&... args) {
        logTag("INFO", native::kLogGreen, args...);
    }
    template <typename... Args>
    static void logWarn(const Args&... args) {
        logTag("WARN", native::kLogYellow, args...);
    }
    template <typename... Args>
    static void logError(const Args&... args) {
        logTag("ERROR", native::kLogRed, args...);
    }

    // The tagged line of the arguments, then the call stack from the caller
    // outwards in yellow, without a tag.
    template <typename... Args>
    [[gnu::noinline]] static void print_stack(const Args&... args) {
        tagPrint(args...);
        logCallStack();
        // Keeps this frame on the stack (no tail call) so that the frames
        // left out are always the same ones.
        __asm__ volatile("" ::: "memory");
    }

    // The current call stack as text ("stack traceback:" and one line per
    // frame), from the caller of traceback outwards, leaving out `skip` more
    // frames. A debug aid: frames without an exported symbol show their
    // module and offset (addr2line turns them into names).
    [[gnu::noinline]] static std::string traceback(int skip = 0);

    // ---- texts ------------------------------------------------------------

    static std::string tagLine(std::string_view tag, std::string_view message);

    template <typename... Args>
    static std::string join(const Args&... args) {
        std::string out;
        [[maybe_unused]] bool first = true;
        (
            [&] {
                if (!first) out.push_back(' ');
                first = false;
                out += toText(args);
            }(),
            ...);
        return out;
    }

    template <typename T>
    static std::string toText(const T& value) {
        using D = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<D, std::nullopt_t> || std::is_same_v<D, std::nullptr_t>) {
            return "nil";
        } else if constexpr (std::is_same_v<D, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_same_v<D, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
            if constexpr (std::is_pointer_v<D>) {
                if (value == nullptr) return "nil";
            }
            return std::string(std::string_view(value));
        } else if constexpr (std::is_floating_point_v<D>) {
            return stringEX::numberText(static_cast<double>(value));
        } else if constexpr (std::is_enum_v<D>) {
            return fmt::to_string(static_cast<std::underlying_type_t<D>>(value));
        } else if constexpr (std::is_integral_v<D>) {
            return fmt::to_string(
                static_cast<std::conditional_t<std::is_signed_v<D>, long long, unsigned long long>>(value));
        } else if constexpr (IsOptional<D>::value) {
            return value ? toText(*value) : std::string("nil");
        } else if constexpr (std::is_pointer_v<D>) {
            if (!value) return "nil";
            return fmt::format("{}", fmt::ptr(static_cast<const void*>(value)));
        } else if constexpr (IsSmartPointer<D>::value) {
            if (!value) return "nil";
            return fmt::format("{}", fmt::ptr(static_cast<const void*>(value.get())));
        } else {
            static_assert(fmt::is_formattable<D>::value, "Log: no text form for this argument type");
            return fmt::format("{}", value);
        }
    }

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsSmartPointer : std::false_type {};
    template <typename T>
    struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
    template <typename T, typename Dl>
    struct IsSmartPointer<std::unique_ptr<T, Dl>> : std::true_type {};

    [[gnu::noinline]] static void logCallStack();

    static inline std::atomic<bool> printOn_{false};
    // -1: nothing kept; 0 or 1: the kept print setting.
    static inline std::atomic<int> savedPrint_{-1};
};
