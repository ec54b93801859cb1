// The fashion model: the hero's fashions as the server last reported them
// (replaced whole by each list reply, none before the first), the expiry
// timers of fashions with less than an hour left, the can-activate dialogs
// held back while the hero is inside a dungeon, the red dot of the character
// menu, the suit rows reached, and the wear, activate and star-up requests of
// system 163.
//
// A reply is read whole before it changes anything: a count that the bytes
// left cannot hold, or a payload cut short, changes nothing.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/clothes/config/ClothesConfig.h"

class Callback;

namespace engine {
class EventListenerCustom;
}
namespace native {
class NetPacket;
}

// One owned fashion.
struct ClothesEntry {
    int id = 0;          // unsigned 16 bits
    std::int32_t t = 0;  // seconds left
    bool over = false;   // expired
    // Owned but not yet activated (the activation byte was 0).
    bool awaitingActivation = false;
    int star = 0;  // the star level reached, 0 = none
};

struct ClothesDataList {
    int curId = 0;  // the worn fashion, 0 = none
    int count = 0;  // the owned count for the suit bonus
    std::vector<ClothesEntry> clothesGot;
};

// The state of one fashion id in the window.
enum class ClothesState { NotGained = 1, CanWear = 2, Worn = 3, Expired = 4, CanActivate = 5 };

class ClothesModel : public ModelSingleton<ClothesModel> {
public:
    static constexpr const char* kWindowName = winnames::clothesWin;
    static constexpr int kSys = 163;
    // A fashion with fewer seconds left than this gets an expiry timer.
    static constexpr std::int32_t kTimerBelow = 3600;

    // Registers the handlers of 163/1, 163/2, 163/4 and 163/5.
    void init_clothes_cc();

    // ---- requests ----
    void requestAllClothesData();  // (163, 1)
    void onWear(int id);           // (163, 2)
    void onRequestActive(int id);  // (163, 3)
    void onRequestUpStar(int id);  // (163, 5)

    // (163, 1), then the window "clothesWin".
    void openClothesWin();
    // (163, 1), then the window with that fashion's row selected, its details
    // not filled; the next list reply fills them for that fashion (a plain
    // list reply selects the worn one).
    void openClothesWinById(int id);
    // The list reply still awaited (when one is) fills the window on this
    // fashion, not on the worn one: the window was opened to show it.
    void keepSelectionOn(int id);

    // ---- state ----
    const std::optional<ClothesDataList>& getClothesDataList() const { return list_; }
    const ClothesEntry* getClothesData(int id) const;
    ClothesState stateOf(int id) const;
    const SuitConf* getCurSuitData() const;
    const SuitConf* getNextSuitData() const;
    bool isCanActive(int id) const;
    bool isCanUpStar(int id) const;
    // The icon "icon/clothes/<model id for the hero's sex>.png"; nothing for
    // an id the fashion table lacks.
    static std::optional<std::string> getClothesIcon(int id);
    // The hero's sex (0 when there is no hero yet).
    static int heroSex();
    // The ids of the expiry timers running now.
    std::vector<int> timedIds() const;

    // ---- the red dot ----
    bool isNeedRedPoinst() const { return isShow_.value_or(false); }
    // Sets the flag directly (what the server-driven check would compute).
    void setRedPoint(bool on) { isShow_ = on; }
    void checkRedPoint();

    // ---- the can-activate dialogs ----
    // Now, or held back inside a dungeon.
    void showClothesDialog(int id);
    // The held-back dialogs in arrival order, then forgotten (on leaving a dungeon).
    void showAllClothesDialog();
    const std::vector<int>& deferredDialogs() const { return tipsDailogList_; }

    // ---- replies (the registered handlers) ----
    void setClothesDataList(native::NetPacket& packet);  // (163, 1)
    void onWearResult(int code, int id);                 // (163, 2)
    void onCanActive(native::NetPacket& packet);         // (163, 4)
    void updateClotheStarNum(native::NetPacket& packet);  // (163, 5)

    // Expiry notice of one timer: only logged.
    void onClotheseOverTime(int id);

    // Reset: forgets the held-back dialogs and the red dot; the list and its timers stay.
    void fini();
    // As at start: fini, and the list goes and its timers stop as well; the
    // model listens to the bag of the director now running.
    void reset();

private:
    // Offers the can-activate dialog of the fashion to the queue of the
    // windows that open by themselves.
    static void offerClothesDialog(int id);

    friend ModelSingleton;
    ClothesModel();
    ~ClothesModel();

    void listenToItems();
    void stopTimers();
    void refreshWindow(int id, bool starUp);

    std::optional<ClothesDataList> list_;
    struct Timer {
        int id = 0;
        std::shared_ptr<Callback> callback;
    };
    std::vector<Timer> clothesTimers_;
    std::vector<int> tipsDailogList_;
    std::optional<bool> isShow_;
    // The fashion the window was last opened on, until the list reply that
    // opening asked for.
    std::optional<int> openedOn_;
    // A list was asked for and its reply has not come yet.
    bool listAwaited_ = false;
    EventListenerHandle itemListener_;
};
