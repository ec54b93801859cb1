// Text input from the platform's keyboard or input method.
//
// One text field at a time is attached. The backend hands typed text (UTF-8,
// already composed by the input method) to dispatchInsertText; editing keys
// (backspace, enter, escape) come as ordinary key events, which the attached
// field takes while it is attached. The keyboard hook tells the backend when
// text input starts and stops, so that it can switch the platform's text
// input (and, on phones, the on-screen keyboard) on and off.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class ImeDelegate {
public:
    virtual ~ImeDelegate() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    // The player confirmed the input (enter).
    virtual void finishInput() = 0;
    // Another field took the input, or the input was closed.
    virtual void detachedFromIme() = 0;
};

class ImeDispatcher {
public:
    using KeyboardHook = std::function<void(bool open)>;

    // One for the process; holds its delegates weakly.
    static ImeDispatcher& instance();

    // Makes the delegate the attached one; the one before is told it was detached.
    void attach(const std::shared_ptr<ImeDelegate>& delegate);
    // Detaches the delegate when it is the attached one (it is told so).
    void detach(const ImeDelegate* delegate);
    bool isAttached(const ImeDelegate* delegate) const;
    bool hasDelegate() const;

    // Called by the backend.
    void dispatchInsertText(std::string_view utf8);
    void dispatchDeleteBackward();
    void dispatchFinish();

    void setKeyboardHook(KeyboardHook hook) { _hook = std::move(hook); }

private:
    ImeDispatcher() = default;
    std::shared_ptr<ImeDelegate> current() const;

    std::weak_ptr<ImeDelegate> _attached;
    const ImeDelegate* _attachedRaw = nullptr;
    KeyboardHook _hook;
};

}  // namespace engine
