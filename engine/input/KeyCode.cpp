/*
 * Translates between key codes and readable names with a linear search of one constant table, used
 * in both directions. Because both functions read the same rows, a name produced from a listed
 * code converts back to that code. A failed search falls back to the None entry's values instead
 * of reporting an error.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The size must follow the number of rows: a row beyond 100 does not compile, while missing rows
// would be filled with None and an empty name. A code added to the enum needs a row here, or its
// name comes out as "None". Codes and names must each stay unique, since the first match wins.
constexpr std::array<std::pair<KeyCode, std::string_view>, 100> kNames{{
    {KeyCode::None, "None"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::Digit0, "0"},
    {KeyCode::Digit1, "1"},
    {KeyCode::Digit2, "2"},
    {KeyCode::Digit3, "3"},
    {KeyCode::Digit4, "4"},
    {KeyCode::Digit5, "5"},
    {KeyCode::Digit6, "6"},
    {KeyCode::Digit7, "7"},
    {KeyCode::Digit8, "8"},
    {KeyCode::Digit9, "9"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::Left, "Left"},
    {KeyCode::Right, "Right"},
    {KeyCode::Up, "Up"},
    {KeyCode::Down, "Down"},
    {KeyCode::Space, "Space"},
    {KeyCode::Enter, "Enter"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Back, "Back"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftCtrl, "LeftCtrl"},
    {KeyCode::RightCtrl, "RightCtrl"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::CapsLock, "CapsLock"},
    {KeyCode::Menu, "Menu"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Equal, "Equal"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Apostrophe, "Apostrophe"},
    {KeyCode::Grave, "Grave"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Keypad0, "Keypad0"},
    {KeyCode::Keypad1, "Keypad1"},
    {KeyCode::Keypad2, "Keypad2"},
    {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"},
    {KeyCode::Keypad5, "Keypad5"},
    {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"},
    {KeyCode::Keypad8, "Keypad8"},
    {KeyCode::Keypad9, "Keypad9"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
}};

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// owns nothing.
std::string_view keyCodeName(KeyCode code) {
    for (const auto& [c, n] : kNames) {
        if (c == code) return n;
    }
    return "None";
}

// The match is exact and case-sensitive: "7" gives Digit7, but "Digit7" and "a" give None. The
// name "None" gives the same result as an unknown one, so a caller cannot tell the two apart by
// the result.
KeyCode keyCodeFromName(std::string_view name) {
    for (const auto& [c, n] : kNames) {
        if (n == name) return c;
    }
    return KeyCode::None;
}

}  // namespace engine
