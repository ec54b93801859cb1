// The time-limited advancement offer window "JinJieBaseWin", opened on a
// kind (1 to 7; the opening parameter, 1 without one): the look of the
// offered advancement, the equipment picture, the grade, two fight values,
// the price, the awards with two description lines each, and the time the
// offer has left, which closes the window at zero. One window serves every
// kind: opened again on another kind it shows that kind.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/jinjietehui/model/JinJieTeHuiModel.h"

class BagSlot;
class Timer;
namespace engine {
class ListView;
class Text;
class Widget;
}  // namespace engine

class JinJieBaseWin : public GUIWindow, public JinJieOfferView {
public:
    static constexpr const char* kLayout = "jinjietehui/JinJieBaseWin";
    static constexpr const char* kItemLayout = "csd/jinjietehui/tehui_item.csb";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the advancement kind (1 to 7)"};

    JinJieBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    ~JinJieBaseWin() override;

    int getCurJinJieType() const override { return jinJieType_; }
    void flushRemainTime(double seconds) override;
    void showAwards(int kind, int stage, const std::vector<AwardRecord>& awards) override;
    void showKind(int kind) override;
    void destroy() override;

    // A description line of the table in the rich text's markup: "<" and ">" as "{" and "}", in the ordinary colour.
    static std::string describeMarkup(const std::string& line);
    // The price: the amount and the currency's name (the amount alone for a type without one).
    static std::string priceText(int amount, int moneyType);
    // The award slots of the list's rows, in list order (a slot's view leaves its row with the slot).
    const std::vector<std::shared_ptr<BagSlot>>& awardSlots() const { return slots_; }

private:
    void stopTimer();

    int jinJieType_ = 1;
    std::shared_ptr<Timer> timeObject_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Text> consunme_, remain_, fight1_, fight2_;
    std::shared_ptr<engine::Widget> model_, equip_, title_, grade_;
};
