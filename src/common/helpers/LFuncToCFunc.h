// Wraps a function for native code: the one way a function of the client is
// handed to a native callback (socket, loaders, SDK, voice, application and
// animation events). The result is a new callable object holding the
// function; calling it runs the function with the native arguments in their
// order, on the game thread (native services deliver through the pollers).
// Every call makes a new object: the same function converted twice gives two.
#pragma once

#include <functional>
#include <utility>

struct LFuncToCFunc {
    // The signature deduced from the callable (a lambda with one call
    // operator, a function pointer or a std::function).
    template <typename F>
    static auto convert(F&& fn) -> decltype(std::function(std::forward<F>(fn))) {
        return std::function(std::forward<F>(fn));
    }
    // The signature given: LFuncToCFunc::convert<void(int)>(fn).
    template <typename Signature, typename F>
    static std::function<Signature> convert(F&& fn) {
        return std::function<Signature>(std::forward<F>(fn));
    }
};
