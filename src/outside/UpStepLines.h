// What the advancement window asks of the divine web over its seven lines
// (1 mount, 2 wings, 3 divine weapon, 4 pet, 5 artefact, 6 sword aura,
// 7 shadow trace): whether a line's web flag is raised, and opening the web
// on a line.
//
// A port (docs/layering.md): the divine web answers, installed at start-up.
#pragma once

#include "common/Port.h"

class UpStepLines {
public:
    static inline Port<UpStepLines> port{"UpStepLines"};

    // The line's divine-web red flag.
    virtual bool webNotice(int line) const = 0;
    // Opens the divine web window on the line.
    virtual void enterWeb(int line) = 0;

protected:
    ~UpStepLines() = default;
};
