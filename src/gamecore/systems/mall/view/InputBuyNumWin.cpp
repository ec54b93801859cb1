#include "gamecore/systems/mall/view/InputBuyNumWin.h"

#include <algorithm>
#include <utility>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"

namespace {

// Values the label takes stay well inside an int.
constexpr long long kMaxValue = 99'999'999;

}  // namespace

void InputBuyNumWin::registerWindow() {
    UIManager::instance().registerWindow<InputBuyNumWin>(kWindowName, kLayout, WINDOW_TYPE::DIALOG);
}

InputBuyNumWin::InputBuyNumWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (int d = 0; d <= 9; ++d) {
        requiredWidget<engine::Widget>("btn_" + std::to_string(d))->addClickEventListenerEx(
            [this, d](engine::Widget*) { onDigit(d); });
    }
    requiredWidget<engine::Widget>("btn_del")->addClickEventListenerEx([this](engine::Widget*) { onDelete(); });
    requiredWidget<engine::Widget>("ok_btn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
}

std::shared_ptr<InputBuyNumWin> InputBuyNumWin::createByLabel(const std::shared_ptr<engine::Text>& label, int maximum,
                                                              std::int64_t price, std::optional<std::string> notice,
                                                              std::optional<int> moneyType) {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(kWindowName)) registerWindow();
    auto pad = ui.showWindowAs<InputBuyNumWin>(kWindowName);
    if (!pad) return nullptr;
    pad->label_ = label;
    pad->maximum_ = maximum;
    pad->price_ = price;
    pad->notice_ = notice.value_or(kDefaultNotice);
    pad->moneyType_ = moneyType;
    pad->value_ = 0;
    return pad;
}

void InputBuyNumWin::onDigit(int digit) { apply(std::min(kMaxValue, value_ * 10 + std::clamp(digit, 0, 9))); }

void InputBuyNumWin::onDelete() { apply(value_ / 10); }

void InputBuyNumWin::apply(long long proposed) {
    long long v = proposed;
    bool capped = false;
    if (moneyType_ && price_ > 0) {
        const auto hero = EntityManager::instance().get_player_avatar();
        const long long affordable = hero ? hero->getMoneyByType(*moneyType_).value_or(0) / price_ : 0;
        if (v > affordable) {
            v = affordable;
            capped = true;
        }
    }
    if (maximum_ <= 0 && v != 0) {
        v = 0;
        capped = true;
    } else if (maximum_ > 0 && v > maximum_) {
        v = maximum_;
        capped = true;
    }
    if (capped) ChatModel::instance().showText(notice_);
    value_ = v;
    if (auto label = label_.lock()) label->setString(std::to_string(v));
    CustomEventHelper::dispatchEvent(CustomEvent::InputNumEvent, static_cast<int>(v));
}
