// The promotional bubble: an advertisement that hangs from an offer's HUD
// button for a little over five seconds (kind 1 first top-up, 2 hundred-fold
// return, 3 investment plan). It is no window: openTuisongWindow builds it
// from its layout file onto the host button, with its own countdown on the
// game clock that adds up the elapsed time of its 1 s ticks; the bubble goes
// at the first tick past 5 s, when one of its three buttons is used, or with
// its host button (whose end also ends the countdown).
// Game thread only.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/model/ModelSingleton.h"

class Timer;
namespace engine {
class Widget;
class Node;
}  // namespace engine

class tanchaung_win : public ModelSingleton<tanchaung_win> {
public:
    static constexpr const char* kLayout = "csd/tanchuang/tanchaung_win.csb";
    static constexpr const char* kPanel = "Panel_tanchuang";
    static constexpr const char* kDigits = "ui/number/danchaungNum.png";
    static constexpr const char* kFirstTopUpAnim = "scene_effect/csd/firsttopup.csb";
    static constexpr int kTitleEffect = 42;
    static constexpr float kLife = 5.0f;
    static constexpr int kInvestmentLastDay = 7;
    // The hundred-fold return's picture: the magic treasure of show id 1005.
    static constexpr int kHundredReturnShowId = 1005;
    static constexpr const char* kHundredReturnModel = "hundredReturnModel";

    // Reset: forgets the pending kind.
    void fini() { tuisong_.reset(); }

    // The pending kind: 1 first top-up, 2 hundred-fold return, 3 investment.
    void setShowDanchuangBtn(int kind) { tuisong_ = kind; }
    std::optional<int> getShowDanchuangBtn() const { return tuisong_; }

    // Builds a bubble of the kind onto the host button; each call hangs a
    // new one with its own countdown. Nothing without a host.
    void openTuisongWindow(int kind, engine::Widget* button);
    // The same in turn with what the client opens by itself: the bubble
    // hangs once no window of that queue shows or waits (a new skill's
    // greeting at a level-up, say), never over one; nothing when the host
    // button has gone meanwhile.
    void offerTuisongWindow(int kind, const std::shared_ptr<engine::Widget>& button);
    // Whether a bubble of the kind hangs now.
    bool hangs(int kind) const;

    // The bubbles hanging now (their containers on the host buttons).
    std::size_t bubbleCount() const;
    // The texts of a kind's row.
    static std::string ruleText(int kind);
    static std::string actionCaption(int kind);

    // Back to the program's start: every bubble goes.
    void reset();

private:
    friend ModelSingleton;
    tanchaung_win();
    ~tanchaung_win();

    struct Bubble;
    void end(Bubble& b, bool removeNode);
    void sweep();
    static void runAction(int kind, bool fromActionButton);

    std::optional<int> tuisong_;
    std::list<std::unique_ptr<Bubble>> bubbles_;
};
