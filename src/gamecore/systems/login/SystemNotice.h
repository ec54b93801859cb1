// The paged login notice window "systemNotice": pages of the login notice
// table, an image page or a text page at a time, turned with the arrow
// buttons (past the last page back to the first, before the first to the
// last); "confirmBtn" hides it. No screen of the road into the game opens it.
#pragma once

#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class ImageView;
class ListView;
}  // namespace engine

class SystemNotice : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::systemNotice;
    static constexpr const char* kLayout = "login/systemNotice";
    // Image pages load from here at opening, and from the second folder when
    // reached with the arrow buttons.
    static constexpr const char* kOpeningImageFolder = "ui/login/";
    static constexpr const char* kTurnedImageFolder = "ui/select_server/";

    SystemNotice(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // The page on show, from 1.
    int page() const { return page_; }
    void onLeft();
    void onRight();

private:
    void showPage(bool opening);

    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::ImageView> image_;
    int page_ = 1;
};
