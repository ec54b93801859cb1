/*
 * Shows a jade's fill and turns a press on one of three options into a claim request. textDuration
 * must run first, since it stores the series that the request names. A press then goes through
 * onOption, which records the option and sends its rate; the answer returns through the model to
 * ButtonState, which closes the window or explains the refusal.
 */
#include "gamecore/systems/jingyanyu/view/jingyanJade.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/CommonDefines.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/jingyanyu/model/jingyanyuModel.h"
#include "gamecore/systems/notice/CenterNotice.h"

jingyan_Jade::jingyan_Jade(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    // param is handed on without a move because the end of the constructor still reads it.
    requiredWidget<engine::Button>("btnClose")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    auto jade = requiredWidget<engine::Widget>("Image_jade");
    // The two moves cancel out, 30 up and 30 down over two seconds each, so the endless loop does
    // not drift from the layout's place.
    jade->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(2.0f, engine::Vec2(0, 30)), engine::MoveBy::create(2.0f, engine::Vec2(0, -30))})));
    const auto& options = jingyanyuModel::firstRow().expConf;
    static constexpr const char* kTails[] = {"  经验，免费", " 经验，需要", "经验，需要"};
    static constexpr const char* kMoney[] = {"", "绑元", "元宝"};
    for (int i = 1; i <= 3; ++i) {
        // A table with fewer than three options still fills all three labels, with rate and price
        // 0; onOption ignores a press on such a button.
        const auto o = i <= static_cast<int>(options.size()) ? options[static_cast<std::size_t>(i - 1)] : jingyanyuModel::Option{};
        // With rate 2 and price 50, option 2 reads as 2 times, 4000000 experience, then 50 and its
        // currency. Option 1 gets no price, as its tail already says it is free.
        std::string t = fmt::format("{}倍领取{}{}", o.rate, static_cast<long long>(o.rate) * kFullJade, kTails[i - 1]);
        if (i > 1) t += fmt::format("{}{}", o.consumeMoney, kMoney[i - 1]);
        requiredWidget<engine::Text>(fmt::format("Text_item{}", i))->setString(t);
        requiredWidget<engine::Button>(fmt::format("btn_item{}", i))->addClickEventListener([this, i](engine::Widget*) {
            onOption(i);
        });
    }
    // Opened with a jade (the bag's full-jade tip hands it over).
    if (const auto* item = std::any_cast<std::shared_ptr<UserItem>>(&param); item && *item) textDuration(**item);
}

jingyan_Jade* jingyan_Jade::find() { return dynamic_cast<jingyan_Jade*>(UIManager::instance().find_window(kWindowName).get()); }

void jingyan_Jade::textDuration(const UserItem& item) {
    series_ = item.series;
    std::int64_t capacity = ItemModel::jadeCapacity(item);
    // Caps the shown value: 2500000 stored in a jade of 2000000 shows as 2000000/2000000.
    std::int64_t stored = std::min<std::int64_t>(ItemModel::jadeStored(item), capacity);
    // The jade that comes full carries no fill of its own: it holds a full jade's experience.
    if (item.itemId == ItemModel::kFullJadeItem && capacity == 0) stored = capacity = jingyanyuModel::fullExperience();
    auto label = requiredWidget<engine::Text>("Text_exp");
    label->setString(fmt::format("{}/{}", stored, capacity));
    auto bg = requiredWidget<engine::Widget>("Image_exp_bg");
    // The label's width is read after its new text is set, so the background follows the number's
    // length with 40 units to spare.
    bg->setContentSize(engine::Size(label->getContentSize().width + 40, bg->getContentSize().height));
}

void jingyan_Jade::onOption(int option) {
    const auto& options = jingyanyuModel::firstRow().expConf;
    if (option < 1 || option > static_cast<int>(options.size())) return;
    const auto& o = options[static_cast<std::size_t>(option - 1)];
    // Only option 2 is checked against the purse before sending. A missing hero ends in the same
    // notice as too little money, and neither case changes the remembered option.
    if (option == 2) {
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero || !hero->purse().checkMoneyEnough(2, o.consumeMoney, false)) {
            CenterNotice::addNotice(kNoBound);
            return;
        }
    }
    // Stored before the request goes out, because the answer handler reads it back to learn which
    // option was refused.
    setLingquNum(option);
    jingyanyuModel::instance().sendGetinData(series_, o.rate);
}

void jingyan_Jade::ButtonState(int option, int result) {
    // Only result 1 closes the window. Any other leaves it open for another choice, with a text
    // that depends on the option.
    if (result == 1) {
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    ChatModel::instance().showText(option == 2 ? fmt::format("至尊{}免费领取2倍经验", VIP_NUMBER(2))
                                               : std::string("不能领取该倍数的经验值"));
}
