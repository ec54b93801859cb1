// The pill tip windows of the growth lines ("lingdanWin" for the spirit pill,
// "pillTipWin" for the immortal pill) lie outside the client. This stand-in is
// the least the sword sheath calls: the opening of a tip, noted among the
// stand-in calls with the counts, caps, pill and line kind it was given, and
// the count refreshes, noted the same way. It shows nothing.
// stand-in: outside
#pragma once

#include <string>

#include "outside/StandInCalls.h"

struct LingdanWin {
    static constexpr const char* kWindowName = "lingdanWin";
    static void createTipWin(const std::string& used, const std::string& owned, int cap, int nextCap, int pillId,
                             int kind) {
        StandInCalls::note("LingdanWin::createTipWin", used, owned, cap, nextCap, pillId, kind);
    }
    static void udpateLindanMedicine(int used) { StandInCalls::note("LingdanWin::udpateLindanMedicine", used); }
};

struct PillTipWin {
    static constexpr const char* kWindowName = "pillTipWin";
    static void createTipWin(const std::string& used, const std::string& owned, int cap, int nextCap, int pillId,
                             int kind) {
        StandInCalls::note("PillTipWin::createTipWin", used, owned, cap, nextCap, pillId, kind);
    }
    static void udpateXiandanMedicine(int used) { StandInCalls::note("PillTipWin::udpateXiandanMedicine", used); }
};
