// The dialogs the client core opens: a message box, the box that leads back
// to the login, a yes-or-no question, and a notice in the centre of the
// screen that fades by itself.
//
// A port (docs/layering.md): the popup of the features answers, installed at
// start-up.
#pragma once

#include <functional>
#include <string>

#include "common/Port.h"

class Dialogs {
public:
    static inline Port<Dialogs> port{"Dialogs"};

    virtual void message(const std::string& text) = 0;
    // A line in the centre of the screen that goes away by itself.
    virtual void notice(const std::string& text) = 0;
    // One button; `onOk` runs when it is pressed. A box of the same key
    // replaces the one shown.
    virtual void backToLogin(const std::string& content, const std::string& title, const std::string& button,
                             const std::string& uniqueKey, std::function<void()> onOk) = 0;
    // Two buttons; `onYes` runs on the first.
    virtual void question(const std::string& text, std::function<void()> onYes, const std::string& uniqueKey) = 0;

protected:
    ~Dialogs() = default;
};
