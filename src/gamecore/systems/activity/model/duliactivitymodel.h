// The model of the timed-activity detail window "duliActivity": it opens the
// window on one activity and asks the server for the last results of the
// sealed beast (3), the city-lord war (5) and the melee (11), hands the
// replies to the open window (a reply while it is closed is read and
// dropped), and sends the common entry request of the timed activities
// (174/213 with the id alone), which the entries of other features use too.
// It keeps no state.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class duliactivitymodel : public ModelSingleton<duliactivitymodel> {
public:
    static constexpr const char* kWindowName = winnames::duliActivity;

    // Registers the handlers of 10/122, 10/123 and 138/41.
    void initduliactivitymodelProtocol();

    // Opens "duliActivity" on activity `index` and asks the last results of
    // 3, 5 and 11. Returns nothing: the hall beneath stays open.
    void showduliWindow(int index);
    // Asks the last results the window's box shows for activity `index`: the
    // sealed beast's (3), the city-lord war's (5) and the melee's (11).
    void requestLastResults(int index);
    // 174/213 with the id; for the all-server hunt (12) then its experience (138/14).
    void enterActivity(int index);

    void getchengzhuzhanData();
    void getfengyanyaoshouData();
    void getdaluandouData();

    // The reply handlers (public for the registration).
    void onLordResult(native::NetPacket& p);
    void onRankRows(native::NetPacket& p);

private:
    friend ModelSingleton;
    duliactivitymodel() = default;
};
