/*
 * Shows a value against its maximum as text and as a bar; initview only forwards to updateview,
 * which can be called again for each new value.
 */
#include "gamecore/systems/bossbuff/model/bossbufflayer.h"

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/main/view/TeamTabPage.h"

bossbufflayer::bossbufflayer(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {}

void bossbufflayer::initview(std::int64_t change, std::int64_t maxnumber, const BuffRecord&) {
    updateview(change, maxnumber);
}

// The widgets are looked up on every call and drawn independently, so a layout with only one still
// shows that one.
void bossbufflayer::updateview(std::int64_t change, std::int64_t maxnumber) {
    if (auto text = seekWidgetByName<engine::Text>("Text_boss_buff")) {
        // 300 of 1200 reads 300/1200.
        text->setString(std::to_string(change) + "/" + std::to_string(maxnumber));
    }
    if (auto bar = seekWidgetByName<engine::LoadingBar>("boss_buff_hp")) {
        bar->setPercent(TeamTabPage::barPercent(change, maxnumber));
    }
}
