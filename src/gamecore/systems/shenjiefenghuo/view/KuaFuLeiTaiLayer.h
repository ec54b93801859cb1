// The ring contest's tab of the cross-server hall: open level and hours, the
// rules, the hero's standing, the cheered player, the showcase of both lists
// (or a list's not-opened notice), the entry to the waiting area (while
// activity 17 is ready or running) and the ways to the bracket, reward and
// shop windows. It asks for its data once, when it is built.
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "gamecore/systems/shenjiefenghuo/view/HallPage.h"

class ShowModelNode;

class KuaFuLeiTaiLayer : public HallPage {
public:
    static constexpr const char* kLayout = "csd/shenjiefenghuo/kuafuleitai_layer";
    static constexpr const char* kRoleBg = "async_ui/shenjiefenghuo/bg_2.png";

    KuaFuLeiTaiLayer();
    engine::WidgetPtr getView() const override { return view_; }
    void update() override;

    void UpdateView();
    void UpdateBtnEnterState();
    void UpdateMyZhuWei();

    // The standing line of a standing.
    static std::string standingText(int rank_type, int rank_value);
    // The rules, in colour markup.
    static std::string rulesMarkup();
    engine::WidgetPtr seekWidgetByName(std::string_view name) const;

private:
    engine::WidgetPtr view_;
    std::array<std::shared_ptr<ShowModelNode>, 2> role_model_;
};
