/*
 * Connects the festival window to its model and builds the double-experience page. The window adds
 * no behaviour of its own; the base class does the work with the model handed to it. The page is
 * filled completely in its constructor, and later updates only note the row id.
 */
#include "gamecore/systems/festivalActivity/view/FestivalActivityWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "common/utils/ActivityTimeText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "outside/yunyingtimemodel.h"

FestivalActivityWin::FestivalActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : EventContainerWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                        FestivalActivityModel::instance()) {}

void FestivalDoubleExpLayer::registerPage() {
    // The name must equal the layer of the menu row, because the container passes that text to the
    // registry unchanged.
    EventPageRegistry::add("FestivalDoubleExpLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FestivalDoubleExpLayer>(args); });
}

FestivalDoubleExpLayer::FestivalDoubleExpLayer(const EventPageArgs& /*args*/) {
    // Comes first: the widget lookups below search this view and throw without it.
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("img_tiltle"), "async_ui/festivalActivity/title_1.png");
    GUIWindow::setUITextureAsync(widget("bg"), "async_ui/festivalActivity/bg_1.png");
    GUIWindow::setUITextureAsync(widget("img_act_1"), "async_ui/festivalActivity/img_2.png");
    GUIWindow::setUITextureAsync(widget("title_act_1"), "async_ui/festivalActivity/text_2.png");
    widget<engine::Text>("text_act_desc")->setString(kRules);
    // Without a record the label keeps the text of the layout.
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(kSettingId)) {
        widget<engine::Text>("text_act_time")->setString(ActivityTimeText::monthDaySpanText(record->startTime, record->endOrZero()));
    }
}
