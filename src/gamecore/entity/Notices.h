// The lines the world puts in front of the player: a chat line, a notice at
// the centre of the screen (plain or big) and a toast.
//
// A port (docs/layering.md): the chat and notice features answer, installed
// at start-up.
#pragma once

#include <string_view>

#include "common/Port.h"

class Notices {
public:
    static inline Port<Notices> port{"Notices"};

    virtual void chatLine(std::string_view text) = 0;
    virtual void centerNotice(std::string_view text) = 0;
    virtual void bigNotice(std::string_view text) = 0;
    virtual void toast(std::string_view text) = 0;

protected:
    ~Notices() = default;
};
