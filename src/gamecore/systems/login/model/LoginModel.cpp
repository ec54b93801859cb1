#include "gamecore/systems/login/model/LoginModel.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "native/config/CCAppConfig.h"

namespace {

constexpr std::int64_t kNewPackVersion = 3 * 1000000 + 0 * 1000 + 37;

}  // namespace

LoginModel& LoginModel::instance() {
    static LoginModel model;
    return model;
}

void LoginModel::saveOpenGameDot(std::string_view name) {
    if (!engineHelper::isPhonePlatform(engineHelper::getTargetPlatform())) return;
    // The usage-report service comes with the login road; until then the
    // milestone is only noted.
    Log::print("LoginModel.saveOpenGameDot: no usage-report service for", name);
}

void LoginModel::saveGameDot(std::string_view name) {
    if (!engineHelper::isPhonePlatform(engineHelper::getTargetPlatform())) return;
    Log::print("LoginModel.saveGameDot: no usage-report service for", name);
}

std::optional<std::int64_t> LoginModel::packVersionNumber(std::string_view version) {
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? version.find('.', pos) : version.size();
        if (end == std::string_view::npos || end == pos) return std::nullopt;
        const char* first = version.data() + pos;
        const char* last = version.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, parts[i]);
        if (ec != std::errc() || ptr != last || parts[i] < 0 || parts[i] > 999999) return std::nullopt;
        pos = end + 1;
    }
    return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

bool LoginModel::isNewPack() {
    if (!newPack_) {
        const std::string version = native::CCAppConfig::sharedAppConfig().getStringForKey("apk_version", "0.00.00");
        const auto number = packVersionNumber(version);
        if (!number) Log::logWarn("LoginModel: the package version is not major.minor.patch; taken as 0.00.00");
        newPack_ = number.value_or(0) >= kNewPackVersion;
    }
    return *newPack_;
}

std::string LoginModel::defaultAccountPassword() {
    std::string password = native::CCAppConfig::sharedAppConfig().getStringForKey(kDefaultPasswordKey);
    const bool sixDigits = password.size() == 6 &&
                           std::all_of(password.begin(), password.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!sixDigits) {
        Log::logError("LoginModel: the application configuration's", kDefaultPasswordKey,
                      "is missing or not six digits");
        return {};
    }
    return password;
}
