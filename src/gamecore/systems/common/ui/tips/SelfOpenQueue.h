// The windows the client opens by itself, not at the player's tap: the
// welfare hall on its offline page, the greeting of a new role, the scene's
// poem, an offer that has just begun, the prompts (a fashion to activate,
// the tower). They open one at a time: never while the loading window shows
// (the scene is not on screen yet), and each only when the one opened before
// it from the queue has closed. A window offered while nothing of the queue
// is open and the scene shows opens at once.
//
// A window the player opens is not covered by one of them: one he opens at
// his touch or key (the chat from the HUD, the bag) holds the queue's
// windows back until he has closed it, and so does one he opens from a
// window of the queue (the prompt's own button that leads to the fashion
// window, say: the windows that open in the frame the queue's window closes).
// So does a talk with an NPC (its lines or the quest's dialog) while it
// shows. Only a prompt opens meanwhile, as it lies under them; the others
// keep their places. A window opened by a message or a timer holds nothing
// back, but for a card that covers the whole screen (the scene's poem): it
// waits while any window shows over the HUD, whoever opened it (the
// experience dungeon's window that comes back as the hero leaves it), and
// the windows behind it in the queue take their turns meanwhile.
//
// The greeting of a new role goes before them all: from the end of the
// role's first entry until it is offered (2 s later) nothing of the queue
// opens, and what was offered meanwhile waits behind it.
//
// Nor does anything open while a guide has the screen (its mask takes every
// tap but its target's): what is offered meanwhile waits and opens when the
// guide has ended. A window of the queue that is open when a guide begins
// steps aside: it closes and waits first in line, to open again after the
// guide.
//
// The prompts among them lie on the prompt layer (kPromptZOrder): above the
// HUD, under every other window and so under a talk's dimming. The small
// tips of the upper right (a full jade, a title to activate) are not windows
// but take their turns in the same queue, after the windows: a tip opens
// when no window of the queue is open or waits, and one at a time, each
// when the tip before it has closed. A tip holds back no window: a window
// offered while a tip is open opens at once, and the tip waits unseen until
// the window has closed (tanchuangTips). So a tip the player leaves in its
// corner, or one that waits under a window, never keeps a greeting or a
// prompt away.
//
// Used as a singleton: its operations are called on the class. Game thread
// only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SelfOpenQueue {
public:
    SelfOpenQueue() = delete;

    // The local z-order of the prompts on the UI root.
    static constexpr int kPromptZOrder = 5;

    // Opens the window now; true when the window `name` is open afterwards.
    using Opener = std::function<bool()>;

    // Offers the window `name`, opened by `open` when its turn comes. The
    // window of the queue that is open now is opened again at once (it shows
    // the newer content); a name already waiting keeps its place and takes
    // the newer opener.
    static void offer(std::string_view name, Opener open);
    // The same with the window manager's plain opening of `name`.
    static void offer(std::string_view name);
    // The window manager's plain opening of `name`, first in line and before
    // every other: while it waits nothing else opens (the greeting of a new
    // role).
    static void offerFirst(std::string_view name);
    // The same for a prompt: after each opening its window moves down to the
    // prompt layer.
    static void offerPrompt(std::string_view name, Opener open);
    // The same for a card that covers the screen: it waits while any window
    // shows over the HUD (above).
    static void offerCard(std::string_view name, Opener open);
    // Whether a tip opened from the queue is still open.
    using Shown = std::function<bool()>;
    // The same for a tip that is not a window: `key` names it in the queue,
    // `shown` tells whether it is still open (its turn ends when it is
    // closed). It takes its turn after the windows (above).
    static void offerTip(std::string_view key, Opener open, Shown shown);

    // The window opened from the queue while it is open; else the tip opened
    // from it while that is open; nothing otherwise.
    static std::optional<std::string> showing();
    // Whether a window opened from the queue is open (the tips wait unseen
    // meanwhile).
    static bool aWindowShows();
    // The names waiting, first to open first.
    static std::vector<std::string> waiting();
    // Whether the scene shows: no loading window is open.
    static bool sceneShows();
    // A guide begins: the window of the queue that is open closes and waits
    // first in line, to open again once the guide has ended.
    static void stepAside();
    // Drops what waits and forgets the open one (the game is left: nothing
    // of this role opens for the next).
    static void clear();
    // Opens the next window when its turn has come. The queue calls it itself
    // (at each offer, at the end of each scene entry and every frame while a
    // window waits).
    static void pump();
};
