// The login-gift page of the event containers (the event hall, the flower
// and group containers and "loginYouliWin"): the activity's dates, the login
// days, the time left and one row per login day with its awards and claim
// button. The rows come from the model's last reward reply; the states of a
// state reply are applied to the rows and kept nowhere else.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/systems/festivalActivity/view/EventPage.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"

class BagSlot;
namespace engine {
class ListView;
class Text;
}  // namespace engine

class loginyouli_csb : public EventPage, public LoginGiftPageHook {
public:
    static constexpr const char* kLayout = "csd/loginyouli/loginyouli";
    static constexpr const char* kItemLayout = "csd/loginyouli/loginypuli_item";

    explicit loginyouli_csb(const EventPageArgs& args);
    static void registerPage();

    void update(int curIndex) override;
    void destroy() override { remainTime_.reset(); }
    void setAwardData() override;
    void updateAllAwardWin(const std::vector<int>& tabDay, int addDay) override;

    struct RowPanel {
        engine::WidgetPtr panel;
        std::vector<std::shared_ptr<BagSlot>> slots;
    };
    const std::vector<RowPanel>& rows() const { return rows_; }
    std::shared_ptr<engine::Text> text(std::string_view name) const;

private:
    int settingId_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Text> remainTime_;
    std::vector<RowPanel> rows_;
};
