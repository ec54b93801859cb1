// The full-screen reveal of a newly opened advancement line (feature ids 6 to
// 12). This stand-in keeps the reveals asked for, in order, in place of
// laying them over the interface; the look, the caption and the countdown
// button come with the reveal itself.
// Game thread only.
#pragma once

#include <vector>

class SystemOpenDialog {
public:
    SystemOpenDialog() = delete;

    // Asks for the reveal of the line of that feature id.
    static void create(int sysID) { reveals().push_back(sysID); }
    // The reveals asked for since the last clear, oldest first.
    static const std::vector<int>& created() { return reveals(); }
    static void clear() { reveals().clear(); }

private:
    static std::vector<int>& reveals() {
        static std::vector<int> r;
        return r;
    }
};
