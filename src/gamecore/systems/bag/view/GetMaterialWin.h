// The material-source dialog "getMaterialWin": the item's icon and a button
// that runs the caller's callback (where to get the material) and hides the
// dialog; a tap on the background hides it.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class ImageView;
}

class GetMaterialWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::getMaterialWin;
    static constexpr const char* kLayout = "bag/getMaterialWin";
    // Opened by name, an int parameter is the item whose icon it shows.
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the item id"};

    GetMaterialWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    static std::shared_ptr<GetMaterialWin> open();

    // Loads the item's icon when an id is given; keeps fn when one is given.
    void setItemData(std::optional<int> itemId, std::function<void()> fn);

    void onGoto();
    void onBackground();

    const std::shared_ptr<engine::ImageView>& itemIcon() const { return icon_; }


private:
    std::shared_ptr<engine::ImageView> icon_;
    std::function<void()> callback_;
};
