// The awakening preview "fabaoInfoWin": for a treasure record, what its
// awakened form adds at the current star and stage, the awakened form's two
// skills and model, its condition, and the awaken button that follows the
// awakened form's gain way. Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class Text;
class TextAtlas;
}  // namespace engine

class FabaoInfoWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::fabaoInfoWin;
    static constexpr const char* kLayout = "fabao/fabaoInfoWin";
    // The awakened form whose awaken button stays disabled.
    static constexpr int kLockedAwakening = 106;

    FabaoInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // Opens the preview of the record and keeps the record in the model.
    static void createByData(const FabaoModel::FabaoInfo& data);
    void updateData(const FabaoModel::FabaoInfo& data);
    void clickAwaken();
    void clickSkill(int k);

    struct Widgets {
        std::shared_ptr<engine::Layout> displayBg;
        std::shared_ptr<engine::Text> attackValue, defenceValue, lifeValue, fightValue;
        std::shared_ptr<engine::TextAtlas> fightAtlas;
        std::shared_ptr<engine::ImageView> addSkillBg1, addSkillBg2;
        std::shared_ptr<engine::Text> cond;
        std::shared_ptr<engine::Button> juexingbtn;
    };
    const Widgets& widgets() const { return w_; }

private:
    Widgets w_;
    std::optional<FabaoModel::FabaoInfo> data_;
    int awakened_ = 0;
};
