/*
 * Builds the list of purchasable tiers from default tables and server texts, and decides what a
 * click on one tier should lead to. Amounts, shown prices and SDK prices are assembled as three
 * parallel lists and joined by index into tiers. The payment planner then takes one such tier with
 * its surroundings and returns a plan, without carrying anything out. Nothing is kept between
 * calls.
 */
#include "gamecore/systems/recharge/model/RechargeTiers.h"

#include <charconv>
#include <cstdint>

namespace recharge {

namespace {

struct Default {
    int amount;
    int price;
};
constexpr Default kAndroid[] = {{100, 10}, {300, 30}, {980, 98}, {1980, 198}, {3280, 328}, {6480, 648}};
constexpr Default kOther[] = {{60, 6}, {300, 30}, {980, 98}, {1980, 198}, {3280, 328}, {6480, 648}};
constexpr Default kLarge[] = {{10000, 1000}, {20000, 2000}, {50000, 5000}, {100000, 10000}};

// Calls fn once for each stretch between commas, empty ones included. An empty list gives one
// empty piece, and "60," gives "60" and then an empty piece, because the loop still runs when
// start equals the size. Dropping such pieces is left to the callers.
template <typename Fn>
void eachPiece(std::string_view list, Fn&& fn) {
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        fn(list.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

bool isPrice(std::string_view text) {
    if (text.empty()) return false;
    int points = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        if (c == '.') {
            ++points;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    // A point must have digits on both sides: "0.99" and "6" pass, while ".5", "5." and "1.2.3" do
    // not.
    return points <= 1 && digits > 0 && text.front() != '.' && text.back() != '.';
}

}  // namespace

std::optional<int> wholeNumber(std::string_view text) {
    // Signs are refused up front because from_chars would accept a leading minus.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12a" is caught by the end check,
    // and a number beyond 32 bits by the error code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<int> wholePieces(std::string_view list) {
    std::vector<int> out;
    eachPiece(list, [&](std::string_view piece) {
        if (const auto v = wholeNumber(piece)) out.push_back(*v);
    });
    return out;
}

std::vector<std::string> pricePieces(std::string_view list) {
    std::vector<std::string> out;
    eachPiece(list, [&](std::string_view piece) {
        if (isPrice(piece)) out.emplace_back(piece);
    });
    return out;
}

TierList buildTiers(const Inputs& in) {
    std::vector<int> amounts;
    std::vector<std::string> shown;
    for (const auto& d : in.android ? kAndroid : kOther) {
        amounts.push_back(d.amount);
        shown.push_back(std::to_string(d.price));
    }
    // The switches stand in the same order as kLarge, since one index serves both.
    const bool large[] = {in.show1k, in.show2k, in.show5k, in.show10k};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!large[i]) continue;
        amounts.push_back(kLarge[i].amount);
        shown.push_back(std::to_string(kLarge[i].price));
    }
    // The copy is taken before the server's lists are applied, so a replaced shown price does not
    // change what the SDK is given; only sdkPrice does that.
    std::vector<std::string> sdk = shown;
    // A non-empty server text replaces the whole list, added large tiers included. If none of its
    // pieces is readable, the list becomes empty.
    if (in.showKgrade && !in.showKgrade->empty()) amounts = wholePieces(*in.showKgrade);
    if (in.showPrice && !in.showPrice->empty()) shown = pricePieces(*in.showPrice);
    if (in.sdkPrice && !in.sdkPrice->empty()) sdk = pricePieces(*in.sdkPrice);

    TierList out;
    if (in.showIcon && !in.showIcon->empty()) out.icon = wholeNumber(*in.showIcon);
    // The amounts decide how many tiers there are. With amounts "60,300" and shown prices "6",
    // tier 2 has no shown price; surplus prices are ignored.
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        Tier t;
        t.position = static_cast<int>(i) + 1;
        t.amount = amounts[i];
        if (i < shown.size()) t.showPrice = shown[i];
        if (i < sdk.size()) t.sdkPrice = sdk[i];
        out.tiers.push_back(std::move(t));
    }
    return out;
}

std::string tierPicture(int position) {
    // Positions 1 to 4 and 6 keep their own number, so 5 gives 4 and 8 gives 6.
    int k = position;
    if (position == 5) k = 4;
    if (position > 6) k = 6;
    return "ui/recharge/yuanbao_" + std::to_string(k) + ".png";
}

std::string priceIcon(int n) { return "ui/recharge/money" + std::to_string(n) + ".png"; }

}  // namespace recharge

namespace recharge {

// The checks run from general to specific: no SDK price ends in a toast on every platform, then a
// phone build with a platform gets a payment, and what remains gets GM lines or a toast.
PayPlan planPayment(const Tier& tier, const PayContext& c) {
    PayPlan plan;
    if (!tier.sdkPrice) {
        plan.toast = kConfigError;
        return plan;
    }
    if (c.phone && !c.noplatform) {
        if (c.closeRecharge) {
            plan.toast = kRechargeClosed;
            return plan;
        }
        const std::string& price = *tier.sdkPrice;
        // Set before the product lookup, so a plan that returns without a payment there still
        // reports the click.
        plan.report = true;
        if (c.platFlag == "brisel" && c.apple) {
            if (!c.brisel) return plan;
            const auto it = c.brisel->find(tier.amount);
            if (it == c.brisel->end()) return plan;
            // An entry in the table without a product id falls back to the default one; an amount
            // that is not in the table gives no payment at all.
            plan.payment = PayPlan::Payment{tier.amount, price, tier.position, it->second.value_or(c.defaultProductId)};
            return plan;
        }
        std::string argument;
        if (c.platFlag == "tolvin") {
            // The platform parses this order id: its six parts stay as they are.
            argument = std::to_string(c.platId) + "-" + std::to_string(c.ditchId) + "-" + c.serverId + "-" +
                       std::to_string(c.heroId) + "-" + std::to_string(tier.position) + "-" +
                       std::to_string(c.clockSeconds);
        } else {
            argument = "购买" + std::to_string(tier.amount) + "元宝";
        }
        plan.payment = PayPlan::Payment{tier.amount, price, tier.position, std::move(argument)};
        return plan;
    }
    if (!c.developerBuild) {
        // Only the debug build tops up through the developer's GM lines.
        plan.toast = kRechargeClosed;
        return plan;
    }
    plan.gmLines = {"@addmoney 3 " + std::to_string(tier.amount), "@recharge " + std::to_string(tier.amount)};
    return plan;
}

}  // namespace recharge
