// The corner push tips: small tips at the upper right of the screen that
// offer one thing the player can act on now: a newly obtained title to
// activate, or experience jade that is full. Each tip names the thing, shows
// it (the title's looping effect, or the jade's item slot), and has a use
// button that closes the tip and runs the caller's action, and a close button.
//
// Tips are not windows of the window manager: their layout is added straight
// to the UI root, under the windows (and so under a talk's dimming). While a
// window shows over the HUD, a window the client opened by itself shows
// (SelfOpenQueue) or a duel's HUD ("pkWin") fills the top of the screen, an
// open tip waits unseen and shows again where it stood once none does. At most one tip per title id (a new one replaces it) and
// one jade tip. Used as a singleton: its operations are called on the class.
// Game thread only.
//
// A tip the player answered (its close or use button) does not come back for
// the same cause until the next log-in (forgetClosed): a title tip not for
// that title id, the jade tip not until more jade is full than when it was
// closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class tanchuangTips {
public:
    tanchuangTips() = delete;

    static constexpr const char* kLayout = "csd/tanchuang_tips/tanchuang_Tips";
    // On the prompt layer, above the HUD (whose z order is 1: a HUD built
    // again after a tip would cover a tip at its own z order) and under the
    // windows; the jade tip above the title tips.
    static constexpr int kTitleZOrder = 5;
    static constexpr int kJadeZOrder = 6;

    // One experience-jade record: the item id and its quality colour.
    struct JadeItem {
        std::int32_t itemId = 0;
        int colorLv = 0;
    };

    // Opens the title tip of the id (replacing one of the same id); the use
    // button calls use(chenghaoid). False when the layout cannot be loaded or
    // the player closed the tip of this id since the last log-in.
    static bool openChenghaoTips(int chenghaoid, const std::string& title, const std::string& prom,
                                 std::function<void(int)> use);
    // Closes the title tip of the id, if any.
    static void Close(int chenghaoid);
    // Closes every title tip and empties the registry (the jade tip stays).
    static void destroy();

    // Opens the jade tip for the records (at least one; none opens nothing):
    // the slot shows the first record with the count of the list; the use
    // button calls use(items[0]). Nothing either after the player closed the
    // tip since the last log-in, unless the list is longer than it was then.
    static bool openJingYanYuTip(const std::vector<JadeItem>& items, const std::string& title,
                                 const std::string& prom, std::function<void(const JadeItem&)> use);
    static void closeJingYanYuTip();

    // A new log-in: the tips the player closed may come again.
    static void forgetClosed();

    // The tips on screen: the layout root of the title tip of the id and the
    // jade tip (none when not open), and the number of title tips.
    static std::shared_ptr<engine::Node> titleTip(int chenghaoid);
    static std::shared_ptr<engine::Node> jingYanYuTip();
    static std::size_t titleTipCount();

    // Their names in the queue of what the client opens by itself, and the
    // tip of such a name (none when it is not open).
    static constexpr const char* kJadeTipKey = "jadeTip";
    static std::string titleTipKey(int chenghaoid);
    static std::shared_ptr<engine::Node> tipOfKey(const std::string& key);
};
