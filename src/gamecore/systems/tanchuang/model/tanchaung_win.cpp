/*
 * Hangs advertising bubbles of kinds 1 to 3 on a host button and runs the kind's action when one
 * is pressed. offerTuisongWindow queues a bubble, and openTuisongWindow builds it once its turn
 * comes. Each bubble has a record in bubbles_ with a one-second timer; timer, buttons and reset
 * all close it through end. A closed record is only marked there, and sweep erases it on a later
 * opening, because end may be running inside that record's own timer callback.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"

#include <utility>

#include "common/helpers/ItemLayout.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/firsttopup/config/DailyRechargeConf.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "outside/YunYingModel.h"
#include "outside/touzimodel.h"

namespace {

constexpr float kContainerW = 190, kContainerH = 280;
constexpr int kZOrder = 100;

template <typename T>
std::shared_ptr<T> part(const engine::WidgetPtr& panel, std::string_view name) {
    // The result can be null when the layout lacks the part, so each use below tests it and skips
    // that piece of the bubble.
    return engine::seekWidgetByName<T>(panel.get(), name);
}

// The fight value of the showcase item the first top-up bubble advertises:
// showcase entry 2 of stage 1 of day 1's cumulative reward.
long long firstTopUpFight() {
    // Follows day 1, reward 2, stage 1 to the showcase item's id and then to its item row; a
    // missing id or row yields 0.
    const auto* stage = DailyRechargeConf::stage(DailyRechargeConf::reward(DailyRechargeConf::day(1), 2), 1);
    const auto id = DailyRechargeConf::showItem(stage, 2);
    const auto* row = id ? ItemConfig::getItemById(*id) : nullptr;
    return row ? ItemModel::countFightValue(row->staitcAttrs) : 0;
}

}  // namespace

// The record holds its node weakly: the host button's tree owns the container, so an expired
// pointer means the bubble vanished with its host.
struct tanchaung_win::Bubble {
    int kind = 0;
    std::weak_ptr<engine::Node> container;
    Timer countdown;
    float total = 0;
    bool ended = false;
};

// Constructor and destructor are defined here because bubbles_ owns Bubble through unique_ptr,
// which needs the complete type to delete it.
tanchaung_win::tanchaung_win() = default;
tanchaung_win::~tanchaung_win() = default;

std::string tanchaung_win::ruleText(int kind) {
    switch (kind) {
        case 1: return "首充就送无等级限制橙武";
        case 2: return "绝版强力觉醒法宝";
        case 3: return "提升等级十倍元宝返还";
        default: return "";
    }
}

std::string tanchaung_win::actionCaption(int kind) { return kind == 3 ? "我要投资" : "立即领取"; }

void tanchaung_win::runAction(int kind, bool fromActionButton) {
    switch (kind) {
        case 1: UIManager::instance().showWindow(winnames::firstTopUpWin); break;
        case 2: YunYingModel::instance().OpenHurdredReturn(); break;
        case 3: {
            // The action button leads to the plan only in the first week of the server.
            if (fromActionButton && FuliModel::instance().getServerOpenDay().value_or(0) > kInvestmentLastDay) break;
            touzimodel::instance().requestTouziData();
            UIManager::instance().showWindow(winnames::touzijihuaWin);
            break;
        }
        default: break;
    }
}

void tanchaung_win::end(Bubble& b, bool removeNode) {
    // Timer, buttons and reset can each get here for the same bubble; the flag lets only the first
    // call act, so tuisong_ is not set to 0 again by a late one.
    if (b.ended) return;
    b.ended = true;
    b.countdown.stop();
    tuisong_ = 0;
    if (removeNode) {
        if (auto c = b.container.lock()) c->removeFromParent();
    }
}

void tanchaung_win::sweep() {
    // Both conditions are needed: a bubble that has ended may still be inside its timer's
    // callback, and erasing it then would destroy the timer under its own call.
    bubbles_.remove_if([](const std::unique_ptr<Bubble>& b) { return b->ended && b->countdown.isIdle(); });
}

std::size_t tanchaung_win::bubbleCount() const {
    std::size_t n = 0;
    for (const auto& b : bubbles_) {
        // The expiry test matters as well as the flag, since a bubble lost with its host is marked
        // ended only at the next one-second tick.
        if (!b->ended && !b->container.expired()) ++n;
    }
    return n;
}

bool tanchaung_win::hangs(int kind) const {
    for (const auto& b : bubbles_) {
        if (b->kind == kind && !b->ended && !b->container.expired()) return true;
    }
    return false;
}

void tanchaung_win::offerTuisongWindow(int kind, const std::shared_ptr<engine::Widget>& button) {
    if (!button) return;
    // Held weakly so that a waiting offer does not keep a discarded button alive.
    std::weak_ptr<engine::Widget> host = button;
    SelfOpenQueue::offerTip(
        "tuisong" + std::to_string(kind),
        [this, kind, host] {
            const auto b = host.lock();
            // The host button went while the bubble waited: no bubble.
            if (!b || !b->getParent()) return false;
            openTuisongWindow(kind, b.get());
            // openTuisongWindow returns nothing and gives up when the panel cannot be taken, so
            // success is read from whether a bubble of this kind now hangs.
            return hangs(kind);
        },
        [this, kind] { return hangs(kind); });
}

void tanchaung_win::openTuisongWindow(int kind, engine::Widget* button) {
    if (!button) return;
    sweep();
    engine::WidgetPtr panel;
    // The panel is taken before the host is touched, so a failure leaves the button as it was and
    // adds no record.
    try {
        panel = engineUIHelper::takePanel(kLayout, kPanel);
    } catch (const std::exception& e) {
        return;
    }
    auto container = engine::Layout::create();
    container->setContentSize({kContainerW, kContainerH});
    // Below and to the left of the host button.
    container->setAnchorPoint({1.0f, 1.0f});
    // The anchor is the container's top right corner. On a host 80 wide it sits at x 40, y 0, so
    // the bubble covers x -150 to 40 and y -280 to 0 in the button's coordinates.
    container->setPosition(button->getContentSize().width / 2, 0);
    container->addChild(panel);
    panel->setPosition(0, 0);
    button->addChild(container, kZOrder);

    if (auto zhanli3 = part<engine::Widget>(panel, "Image_zhanli3")) zhanli3->setVisible(false);
    auto fight = part<engine::Widget>(panel, "Image_fight");
    std::shared_ptr<engine::TextAtlas> digits;
    if (fight) {
        // The digits are a placeholder: kinds 1 and 2 overwrite them, and kind 3 hides the whole
        // fight image.
        digits = engine::TextAtlas::create("999", kDigits, 18, 30, "0");
        digits->setAnchorPoint({0.5f, 0.5f});
        digits->setPosition(fight->getContentSize().width / 2, fight->getContentSize().height / 2);
        digits->setScale(0.85f);
        digits->setName("fightDigits");
        fight->addChild(digits);
    }
    if (auto rule = part<engine::Text>(panel, "Text_rule_des")) rule->setString(ruleText(kind));
    if (auto title = part<engine::ImageView>(panel, "Image_title1")) {
        title->loadTexture("ui/danchuang/guangao" + std::to_string(kind) + ".png");
        EffectManage::playUIEffectForEver(title.get(), kTitleEffect, title->getContentSize().width / 2,
                                          title->getContentSize().height / 2);
    }
    // All three pictures are hidden first; the branch for the kind then shows only its own, found
    // by number, such as Image_Reward2 for kind 2.
    for (const char* name : {"Image_Reward1", "Image_Reward2", "Image_Reward3"}) {
        if (auto w = part<engine::Widget>(panel, name)) w->setVisible(false);
    }
    auto reward = part<engine::Widget>(panel, "Image_Reward" + std::to_string(kind));
    if (kind == 1) {
        if (digits) digits->setString(std::to_string(firstTopUpFight()));
        if (reward) {
            reward->setVisible(true);
            if (auto anim = CsbFile::create(reward.get(), kFirstTopUpAnim)) {
                anim->setRotation3D(0, 0, 13);
                anim->setScale(0.65f);
                anim->setPosition(reward->getContentSize().width / 2, reward->getContentSize().height / 2);
                anim->playByName("act_1", true);
            }
        }
    } else if (kind == 2) {
        if (digits) digits->setString("3500");
        if (reward) {
            reward->setVisible(true);
            // The awakened treasure itself turns on the picture, at 0.7.
            if (auto model = Fabao::createShowModel(reward.get(), kHundredReturnShowId)) {
                model->setName(kHundredReturnModel);
                model->setScale(0.7f);
                model->setPosition(reward->getContentSize().width / 2, reward->getContentSize().height / 2);
            }
        }
    } else if (kind == 3) {
        // Kind 3 advertises no fight value, so it swaps the fight image and Image_6 for
        // Image_zhanli3, which was hidden above for the other kinds.
        if (fight) fight->setVisible(false);
        if (auto six = part<engine::Widget>(panel, "Image_6")) six->setVisible(false);
        if (auto zhanli3 = part<engine::Widget>(panel, "Image_zhanli3")) zhanli3->setVisible(true);
        if (reward) reward->setVisible(true);
    }
    if (auto get = part<engine::Widget>(panel, "btnGet")) {
        if (auto caption = part<engine::Text>(get, "Text_des")) caption->setString(actionCaption(kind));
    }

    auto bubble = std::make_unique<Bubble>();
    bubble->kind = kind;
    bubble->container = container;
    // The bare pointer outlives the move into the list because only the unique_ptr moves; the
    // Bubble stays at its address until sweep or reset erases it.
    Bubble* b = bubble.get();
    bubbles_.push_back(std::move(bubble));

    b->countdown.start(1.0f, [this, b](float dt) {
        // The host button went first: the bubble went with it.
        if (b->container.expired()) {
            // The node is already gone, so only the record is closed.
            end(*b, false);
            return;
        }
        b->total += dt;
        // The comparison is strict: a total of exactly kLife keeps the bubble for one more tick.
        if (kLife - b->total < 0) end(*b, true);
    });
    if (auto body = part<engine::Widget>(panel, "Button")) {
        body->addClickEventListenerEx([this, b, kind](engine::Widget*) {
            // The bubble is closed before its action, so tuisong_ is already 0 when the action
            // opens another window.
            end(*b, true);
            runAction(kind, false);
        });
    }
    if (auto get = part<engine::Widget>(panel, "btnGet")) {
        get->addClickEventListenerEx([this, b, kind](engine::Widget*) {
            end(*b, true);
            runAction(kind, true);
        });
    }
    if (auto close = part<engine::Widget>(panel, "Button_close")) {
        close->addTouchEventListener([this, b](engine::Widget*, engine::Widget::TouchEventType type) {
            // Closes on release and runs no action; the other touch phases are ignored.
            if (type == engine::Widget::TouchEventType::Ended) end(*b, true);
        });
    }
}

void tanchaung_win::reset() {
    // end sets tuisong_ to 0 for each bubble still open, so emptying it has to come after this
    // loop to last.
    for (auto& b : bubbles_) end(*b, true);
    bubbles_.clear();
    tuisong_.reset();
}
