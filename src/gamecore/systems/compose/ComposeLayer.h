// The compose tab of the bag window: the compose menu on the left and, for
// the product chosen there, its recipe on the right: the material with the
// owned count and the count per product, the product, the number to make
// (stepped with buttons or typed on the number pad), the cost, the owned
// bound coin and the compose button (8.35). Red dots mark the products the
// bag can make now and the groups above them.
//
// The class listeners (the number pad's value, a bag change) reach the
// layer only through the open bag window's current layer.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "gamecore/systems/bag/view/BagTabLayer.h"
#include "gamecore/systems/compose/ComposeRecipePanel.h"
#include "gamecore/systems/compose/ComposeModel.h"

namespace engine {
class ListView;
class Text;
class Widget;
}  // namespace engine
class ComposeMenuItem;

class ComposeLayer : public BagTabLayer,
                     public BagCoinLayer,
                     public ComposeUpdateLayer,
                     public NumberChangeLayer,
                     public ComposeRedPointLayer {
public:
    static constexpr const char* kClassName = "ComposeLayer";
    static constexpr const char* kLayout = "csd/compose/compose_layer";
    static constexpr float kMenuHeight = 480.0f;

    ComposeLayer();
    ~ComposeLayer() override;

    // The two class listeners, once for the run.
    static void listen();

    engine::NodePtr getView() const override { return view; }
    void updateCoin(std::int64_t amount) override;
    void composeUpdate() override;
    void updateNumberChange(engine::EventCustom* event) override;
    void updateComposeRedPoint(engine::EventCustom* event) override;

    // A material's recipe, or the blank state without one.
    void setData(std::optional<int> material = std::nullopt) { recipe_->setData(material); }
    void onComposeBtnClick() { recipe_->onComposeBtnClick(); }
    void onAddClick() { recipe_->onAddClick(); }
    void onDownClick() { recipe_->onDownClick(); }
    void onMaxClick() { recipe_->onMaxClick(); }
    // The number pad writes into "input_count" and fires the input event,
    // which comes back through updateNumberChange.
    void showInputWin() { recipe_->showInputWin(); }
    void _onCountChange(long long count) { recipe_->countChange(count); }
    void setDefaultCount() { recipe_->setDefaultCount(); }
    void checkRedPoint(int id, bool isRed);
    // The menu's selection callback.
    void onMenuSelect(int id, bool fromTap);
    engine::WidgetPtr seekWidgetByName(std::string_view name) const { return recipe_->find(name); }

    engine::NodePtr view;
    const ComposeRecipePanel& recipe() const { return *recipe_; }
    const std::vector<std::shared_ptr<ComposeMenuItem>>& menuItems() const { return menuItems_; }
    const ComposeModel::Menu& menu() const { return menu_; }

private:
    std::unique_ptr<ComposeRecipePanel> recipe_;
    ComposeModel::Menu menu_;
    std::shared_ptr<engine::ListView> menuList_;
    std::vector<std::shared_ptr<ComposeMenuItem>> menuItems_;
};
