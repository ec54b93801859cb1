/*
 * Answers what the hero can pay and passes certain changes on to the HUD, the chat line and other
 * features. The money check reads its balance through getMoneyByType, which asks HeroProgress for
 * the sect contribution and the hero for the spirit instead of using a field here. The setters
 * below store first and notify afterwards, so a listener that reads back gets the new amount. A
 * port that is not installed is skipped and the amount is still stored.
 */
#include "gamecore/entity/player/HeroPurse.h"

#include <fmt/format.h>

#include "gamecore/entity/Notices.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/HeroProgress.h"
#include "outside/YunYingModel.h"

namespace {

void hudProp(std::string_view name) {
    if (auto* hud = HeroHud::port.get()) hud->showProperty(name);
}

void chatLine(std::string_view text) {
    if (auto* notices = Notices::port.get()) notices->chatLine(text);
}

// A yuanbao amount above which the operational events re-check their dot.
constexpr std::int64_t kYuanBaoRedPointAbove = 10;

}  // namespace

HeroPurse::Amount HeroPurse::getMoneyByType(int type) const {
    switch (type) {
        case kMoneyBindCoin:
            return bindCoin_;
        case kMoneyNoBindCoin:
            return noBindCoin_;
        case kMoneyBindYuanBao:
            return bindYuanBao_;
        case kMoneyNoBindYuanBao:
            return noBindYuanBao_;
        case kMoneyGuildContribution: {
            const auto* progress = HeroProgress::port.get();
            // Without the port the contribution counts as unknown, so a money check on it fails.
            return progress ? progress->sectContribution() : std::nullopt;
        }
        case kMoneyZhanGong:
            return zhanGong_;
        case kMoneyRenown:
            return renown_;
        case kMoneyJingPo:
            return hero_.getjingPo();
        case kMoneyHonor:
            return honor_;
        default:
            return std::nullopt;
    }
}

bool HeroPurse::checkMoneyEnough(int type, std::int64_t amount, std::optional<bool> showTips) const {
    const auto have = getMoneyByType(type);
    // Nothing to compare: no amount of this type, or none known yet.
    if (!have) return false;
    if (*have >= amount) return true;
    // An absent showTips also compares unequal to true and reaches the else branch, where
    // !showTips tests for absence, not for false.
    if (showTips == true) {
        if (type == kMoneyNoBindYuanBao) {
            showRechargeOffer();
        } else if (type == kMoneyBindCoin) {
            chatLine("铜币不足");
        } else if (type == kMoneyBindYuanBao) {
            chatLine("绑元不足");
        }
    } else if (!showTips && type == kMoneyNoBindYuanBao) {
        showRechargeOffer();
    }
    return false;
}

void HeroPurse::showRechargeOffer() {
    if (auto* progress = HeroProgress::port.get()) progress->offerRecharge();
}

void HeroPurse::setBindYuanBao(std::int64_t v) {
    bindYuanBao_ = v;
    hudProp("bindyuanbao");
}

void HeroPurse::setNoBindYuanBao(std::int64_t v) {
    // Read before the store, because the gain is the difference: 100 to 130 announces 30, while a
    // drop or an equal amount announces nothing.
    const auto old = noBindYuanBao_;
    noBindYuanBao_ = v;
    hudProp("yuanbao");
    if (!old) {
        // The first value (the hero's creation) is announced whole.
        chatLine(fmt::format("你获得{}元宝", v));
    } else if (v > *old) {
        chatLine(fmt::format("你获得{}元宝", v - *old));
        // Compares the new total, not the gain: 5 to 12 re-checks the dot, 5 to 10 does not.
        if (v > kYuanBaoRedPointAbove) YunYingModel::instance().checkShowRedPoint();
    }
}

void HeroPurse::setLiLian(std::int64_t v) {
    liLian_ = v;
    if (auto* progress = HeroProgress::port.get()) progress->liLianChanged();
}
