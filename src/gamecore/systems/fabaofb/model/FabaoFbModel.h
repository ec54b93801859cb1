// The treasure wave dungeon (dungeon 23): the window data (20, 16) with the
// entries left, the difficulty and the extra entries; the enter request
// (20, 17), whose progress replies raise the top layer with the wave, the
// kills and a countdown on the game clock started by the first progress of
// a run; and the end (20, 18), which removes the layer, opens the common
// result screen with the difficulty's awards and asks for fresh entries.
//
// The countdown belongs to the top layer and ends with it.
// Progress after the end and before the next enter changes nothing. A top
// layer still up when the hero arrives in a field scene (an end message
// lost) is removed with its countdown.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

struct ProtocolArgs;
class FabaoFbTopLayer;

class FabaoFbModel : public ModelSingleton<FabaoFbModel> {
public:
    static constexpr const char* kWindowName = winnames::fabaoFbWin;
    static constexpr int kSys = 20;
    static constexpr int kFubenId = 23;
    static constexpr const char* kNoEntries = "次数不足";

    // Registers the handlers of system 20, sub ids 16 to 18, and the window.
    void init_fuli_cc();
    static void onWinData(const ProtocolArgs& args);
    static void onProgress(const ProtocolArgs& args);
    static void onEnd(const ProtocolArgs& args);

    // (20, 16), (20, 17) (clears the ended flag), (20, 18).
    void requestWinData();
    void requestEnter();
    void requestQuit();

    // Opens "fabaoFbWin" while entries are left; otherwise the toast "次数不足" and false.
    bool openFbWin();
    // -1 when the hero's level has no row, 2 with no entries left, else 0.
    int getState() const;
    // The entries left, 0 before the first reply.
    int getJBCount() const { return state_.left.value_or(0); }
    std::optional<int> getLeft() const { return state_.left; }
    int getIndex() const { return state_.index; }
    int getExtra() const { return state_.extra; }
    bool isEnded() const { return state_.ended; }

    // "15分00秒" for 900; empty for none or 0.
    static std::string secondToMinute(std::optional<int> seconds);

    // The top layer of the run, or none.
    const std::shared_ptr<FabaoFbTopLayer>& topLayer() const { return layer_; }
    bool countdownRunning() const;

    // Removes the top layer and stops the countdown.
    void removeTopLayer();
    // Reset on leaving the scene state: the layer and countdown go, the data is forgotten.
    void fini();

private:
    friend ModelSingleton;
    FabaoFbModel();

    void progress(int wave, int kills, int seconds);
    void end(int flag);
    void listenSceneLoad();

    struct State {
        std::optional<int> left;
        int index = 0;
        int extra = 0;
        bool ended = false;
    };
    State state_;
    std::shared_ptr<FabaoFbTopLayer> layer_;
    EventListenerHandle sceneListener_;
};
