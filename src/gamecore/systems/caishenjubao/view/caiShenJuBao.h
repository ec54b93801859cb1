// The gold return window "caiShenJuBao": the total as six digits, one item
// per return day with its amount and claim state (claimed ones last), the
// description of the variant, the way to the recharge window, and the
// two-stage countdown (to the end of the first stage, then to the end of
// activity 74, at whose end the window closes).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h"

namespace engine {
class ListView;
class Text;
}  // namespace engine

class caiShenJuBao : public GUIWindow, public CaiShenJuBaoViews {
public:
    static constexpr const char* kLayout = "caishenjubao/caiShenJuBao";
    static constexpr const char* kItemLayout = "csd/caishenjubao/caishenitem.csb";

    caiShenJuBao(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    void destroy() override;
    void initView() override;
    void updateView() override;

    // The six digits of a total, hundred-thousands first; a total of a
    // million or more puts all its hundred-thousands in the first.
    static std::vector<long long> digitsOf(long long total);
    // The day text of position p on event day `day`: "" from that day on.
    static std::string dayText(int position, int day);
    // The positions in the order listed: unclaimed first, claimed after.
    std::vector<int> order() const;
    std::size_t itemCount() const;
    engine::WidgetPtr item(std::size_t i) const;
    bool secondStage() const { return secondStage_; }

private:
    void startTime(double seconds);
    void startActivityTime();
    engine::WidgetPtr createItem(int position);

    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Text> time_, timeDes_;
    Timer* countdown_ = nullptr;
    int percent_ = 10;
    bool secondStage_ = false;
};
