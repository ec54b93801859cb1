// The window-top widgets built from layout files:
//
// - ModuleTitle: the module title bar ("csb/common/module_top_title.csb")
//   with its icon image, title image and close button, placed at the top of
//   the screen (y = screen height - 100). The close button calls the close
//   callback, when one is set, on a touch that ends on it.
// - MoneyInfo: the money bar ("csb/common/strength_coin_diamond.csb") with
//   the hero's coins, stamina and diamonds. "add_strength_btn" opens the
//   stamina purchase window "buyStrengthWin"; the coin and diamond buttons
//   react to nothing. The bar shows the amounts again whenever the hero's
//   properties change (the money-changed event), while its view is in the
//   scene. The hero carries no stamina: it shows 0. Coins are the unbound
//   coins and diamonds the unbound yuanbao.
// - CSBWidget: a plain widget around the root of its own loaded layout.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/ui/GUIBase.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Button;
class EventListenerCustom;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class ModuleTitle : public GUINode {
public:
    static constexpr const char* kLayout = "csb/common/module_top_title.csb";
    static constexpr float kTopOffset = 100.0f;

    explicit ModuleTitle(engine::NodePtr viewNode);

    void setCloseBtnClickedCallback(std::function<void()> onCloseBtnClicked) { onClose_ = std::move(onCloseBtnClicked); }
    void setModuleIcon(const std::string& icon, engine::TextureResType texType = engine::TextureResType::Frame);
    void setModuleTitle(const std::string& title, engine::TextureResType texType = engine::TextureResType::Frame);
    void setModuleTitleContentSize(float width, float height);
    // Takes the view out of its parent and forgets it.
    void destroy();

    const std::shared_ptr<engine::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<engine::ImageView>& title() const { return title_; }
    const std::shared_ptr<engine::Button>& closeButton() const { return close_; }

private:
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<engine::ImageView> title_;
    std::shared_ptr<engine::Button> close_;
    std::function<void()> onClose_;
};

class MoneyInfo : public GUINode {
public:
    static constexpr const char* kLayout = "csb/common/strength_coin_diamond.csb";

    explicit MoneyInfo(engine::NodePtr viewNode);

    void update();
    void updateStrength(std::int64_t num);
    void updateCoin(std::int64_t num);
    void updateDiamond(std::int64_t num);

    const std::shared_ptr<engine::Text>& strengthText() const { return strength_; }
    const std::shared_ptr<engine::Text>& coinText() const { return coin_; }
    const std::shared_ptr<engine::Text>& goldText() const { return gold_; }
    const std::shared_ptr<engine::Button>& addStrengthButton() const { return addStrength_; }
    const std::shared_ptr<engine::Button>& addCoinButton() const { return addCoin_; }
    const std::shared_ptr<engine::Button>& addDiamondButton() const { return addDiamond_; }

private:
    std::shared_ptr<engine::Text> strength_;
    std::shared_ptr<engine::Text> coin_;
    std::shared_ptr<engine::Text> gold_;
    std::shared_ptr<engine::Button> addStrength_;
    std::shared_ptr<engine::Button> addCoin_;
    std::shared_ptr<engine::Button> addDiamond_;
    std::shared_ptr<engine::EventListenerCustom> listener_;
};

class CSBWidget : public GUIWidget {
public:
    CSBWidget(engine::NodePtr viewNode, engine::NodePtr layoutRoot);

    // A widget over the layout file; nullptr (the loader's error line) when it cannot be loaded.
    static std::shared_ptr<CSBWidget> create(std::string_view layoutPath);

    const engine::NodePtr& getCSBNode() const { return root_; }
    // The node of that name anywhere in this widget's layout, or nullptr.
    engine::NodePtr seekWidgetByName(std::string_view name) const;

private:
    engine::NodePtr root_;
};
