// LingdanWin and PillTipWin, the pill tip windows of the growth lines
// ("lingdanWin" for the spirit pill, "pillTipWin" for the immortal pill), and
// BlessExplainWin, the blessing explanation popup, lie outside the client.
// These stand-ins are the least their callers need: each opening is noted
// with what it was given and the window opens empty under its name; a use
// count passed back to an open tip is noted. The sword sheath opens a tip
// with its counts as texts and its line kind; the child lines with their
// counts, the grade's three attributes and the feature id.
// The calls are noted under the class names ("LingdanWin::createTipWin").
// Game thread only.
// stand-in: outside
#pragma once

#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"
#include "outside/StandInCalls.h"

template <const char* Name, const char* Label>
class PillTipStandIn {
public:
    static constexpr const char* kWindowName = Name;
    // used, owned, the limits of this grade and the next, the pill, the three
    // attribute entries of the grade and the feature id.
    static void createTipWin(int used, int owned, int limit, int nextLimit, int itemId, const Attribute& a1,
                             const Attribute& a2, const Attribute& a3, int featureId) {
        StandInCalls::note(std::string(Label) + "::createTipWin", used, owned, limit, nextLimit, itemId, a1.value,
                           a2.value, a3.value, featureId);
        UIManager::instance().showWindow(Name);
    }
    // used and owned as shown, the caps of this grade and the next, the pill and the line kind.
    static void createTipWin(const std::string& used, const std::string& owned, int cap, int nextCap, int pillId,
                             int kind) {
        StandInCalls::note(std::string(Label) + "::createTipWin", used, owned, cap, nextCap, pillId, kind);
        UIManager::instance().showWindow(Name);
    }
    // A new use count for the open tip.
    static void udpateMedicine(int count, int featureId) {
        if (UIManager::instance().find_window(Name)) {
            StandInCalls::note(std::string(Label) + "::udpateMedicine", count, featureId);
        }
    }
    static void udpateLindanMedicine(int used) { StandInCalls::note(std::string(Label) + "::udpateLindanMedicine", used); }
    static void udpateXiandanMedicine(int used) { StandInCalls::note(std::string(Label) + "::udpateXiandanMedicine", used); }
};

inline constexpr char kLingdanWinLabel[] = "LingdanWin";
inline constexpr char kPillTipWinLabel[] = "PillTipWin";
using LingdanWin = PillTipStandIn<winnames::lingdanWin, kLingdanWinLabel>;
using PillTipWin = PillTipStandIn<winnames::pillTipWin, kPillTipWinLabel>;

class BlessExplainWin {
public:
    static constexpr const char* kWindowName = winnames::BlessExplainWin;
    static void createExplainWin(float percent, const std::string& curBless, int timeLeft, bool emptyFlag) {
        StandInCalls::note("BlessExplainWin::createExplainWin", percent, curBless, timeLeft, emptyFlag ? 1 : 0);
        UIManager::instance().showWindow(kWindowName);
    }
};
