// The engine's key codes. Backends map their own key symbols onto these.
#pragma once

#include <string_view>

namespace engine {

// clang-format off
enum class KeyCode {
    None = 0,
    // letters
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // digits of the main row
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    // function keys
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // arrows
    Left, Right, Up, Down,
    // editing and control
    Space, Enter, Escape, Back, Backspace, Tab, Insert, Delete, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, CapsLock, Menu,
    // punctuation of the main keyboard
    Minus, Equal, LeftBracket, RightBracket, Backslash, Semicolon, Apostrophe, Grave, Comma, Period, Slash,
    // keypad
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadEnter, KeypadPeriod,
};
// clang-format on

// A readable name ("A", "F5", "Escape", "Keypad7"...), for logs and key bindings.
std::string_view keyCodeName(KeyCode code);
// The code of a name given by keyCodeName; KeyCode::None for an unknown name.
KeyCode keyCodeFromName(std::string_view name);

}  // namespace engine
