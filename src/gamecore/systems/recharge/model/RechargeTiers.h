// The recharge tiers: the default tiers of the platform, the large tiers the
// update manager's switches add, and the server parameters that replace the
// lists of amounts, shown prices and SDK prices or pick the price currency
// image. Pure rules over their inputs, so the window and its tests share them.
//
// A piece of a server list counts only when it reads wholly as a decimal
// number: amounts and the icon number as whole numbers that fit 32 bits,
// prices as digits with at most one decimal point (an SDK price of 0.99 goes
// on as it is read); every other piece is dropped and later pieces move up.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recharge {

struct Tier {
    // The position, from 1.
    int position = 0;
    int amount = 0;
    std::optional<std::string> showPrice;
    std::optional<std::string> sdkPrice;
};

struct Inputs {
    bool android = false;
    bool show1k = false;
    bool show2k = false;
    bool show5k = false;
    bool show10k = false;
    std::optional<std::string> showKgrade;
    std::optional<std::string> showPrice;
    std::optional<std::string> sdkPrice;
    std::optional<std::string> showIcon;
};

struct TierList {
    std::vector<Tier> tiers;
    // The number of the price currency image, when "show_icon" gives one.
    std::optional<int> icon;
};

TierList buildTiers(const Inputs& in);

// The pieces of a comma list that read wholly as whole numbers (32 bits).
std::vector<int> wholePieces(std::string_view list);
// The pieces that read wholly as decimal prices, as written.
std::vector<std::string> pricePieces(std::string_view list);
// A whole number that fits 32 bits, nothing for anything else.
std::optional<int> wholeNumber(std::string_view text);

// The tier picture: "ui/recharge/yuanbao_<k>.png", position 5 taking
// picture 4 and positions past 6 picture 6.
std::string tierPicture(int position);
// "ui/recharge/money<n>.png".
std::string priceIcon(int n);

}  // namespace recharge

namespace recharge {

// What a click on a tier leads to, decided from the tier and the setting
// the client runs in; the window carries it out.
struct PayContext {
    bool phone = false;             // Android, iPhone or iPad
    bool apple = false;             // iPhone or iPad
    bool noplatform = false;        // the application configuration's "noplatform"
    bool closeRecharge = false;     // the server switched recharging off
    std::string platFlag;           // the application configuration's "plat_flag"
    // The channel build's product table by tier amount (an entry may lack
    // its product id); none where the build supplies no table.
    const std::map<int, std::optional<std::string>>* brisel = nullptr;
    std::string defaultProductId;   // the build's default store product id
    std::int64_t platId = 0;
    std::int64_t ditchId = 0;
    std::string serverId;
    std::int64_t heroId = 0;
    std::int64_t clockSeconds = 0;
    // The debug build: the desktop road tops up through GM lines.
    bool developerBuild = false;
};

struct PayPlan {
    std::optional<std::string> toast;
    struct Payment {
        int amount = 0;
        std::string price;
        int position = 0;
        std::string argument;
    };
    std::optional<Payment> payment;
    // The pay-click usage report with the SDK price.
    bool report = false;
    std::vector<std::string> gmLines;
};

inline constexpr const char* kConfigError = "配置错误";
inline constexpr const char* kRechargeClosed = "充值未开启";

PayPlan planPayment(const Tier& tier, const PayContext& context);

}  // namespace recharge
