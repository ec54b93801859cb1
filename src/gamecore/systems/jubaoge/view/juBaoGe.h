// The exchange pavilion window "juBaoGe": the rows of the model's display
// list (the reward, the cost items with the bag's count over the count
// needed, the exchanges left and the exchange button) and the countdown to
// the end of activity 70, at whose end the window closes. Every opening asks
// for fresh rows and counts.
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/jubaoge/model/juBaoGeModel.h"
#include "outside/GUIListView.h"

class BagSlot;
namespace engine {
class Text;
}

class juBaoGe : public GUIWindow, public JuBaoGeViews {
public:
    static constexpr const char* kLayout = "jubaoge/juBaoGe";
    static constexpr const char* kItemLayout = "csd/jubaoge/juBaoGeItem.csb";
    static constexpr float kCostStep = 110;

    juBaoGe(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);
    void destroy() override;
    void updateView() override;

    std::size_t rowCount() const { return list_ ? list_->rowCount() : 0; }
    engine::WidgetPtr row(std::size_t i) const;
    // A slot showing the award; with `isNeedShow` its count reads the bag's count over the award's.
    static std::shared_ptr<BagSlot> createAwardslot(const AwardRecord& award, bool isNeedShow);

private:
    void startTime();
    engine::WidgetPtr createItem(int position);
    void setItemData(const juBaoGeModel::Element& data, const engine::WidgetPtr& item, int index);

    std::unique_ptr<GUIListView<juBaoGeModel::Element>> list_;
    std::shared_ptr<engine::Text> time_;
    Timer* countdown_ = nullptr;
    std::map<int, std::shared_ptr<BagSlot>> rewardSlots_;
    std::map<const engine::Widget*, std::vector<std::shared_ptr<BagSlot>>> costSlots_;
};
