#include "outside/UpdateManager.h"

#include <utility>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "native/config/CCAppConfig.h"
#include "native/storage/Preferences.h"

UpdateManager& UpdateManager::instance() {
    static UpdateManager manager;
    return manager;
}

void UpdateManager::applyServerSwitches(const ServerParams& params) {
    struct Switch {
        const char* key;
        const char* text;
        bool UpdateManager::*field;
    };
    static constexpr Switch kSwitches[] = {
        {"show_kefu", "0", &UpdateManager::not_show_kefu},     {"open_recharge", "0", &UpdateManager::close_recharge},
        {"open_zhubo", "0", &UpdateManager::close_zhubo},      {"show_notice", "1", &UpdateManager::auto_show_notice},
        {"show_1kgrade", "1", &UpdateManager::show_1kgrade},   {"show_2kgrade", "1", &UpdateManager::show_2kgrade},
        {"show_5kgrade", "1", &UpdateManager::show_5kgrade},   {"show_10kgrade", "1", &UpdateManager::show_10kgrade},
        {"on_create", "0", &UpdateManager::close_create_role},
    };
    for (const auto& s : kSwitches) {
        const auto it = params.find(s.key);
        if (it != params.end() && it->second == s.text) this->*(s.field) = true;
    }
    const auto shenhe = params.find("shenhe_id");
    shenhe_server_id = shenhe != params.end() ? stringEX::wholeNumber(shenhe->second) : std::nullopt;
}

std::string UpdateManager::get_local_version() const {
    std::string version = native::Preferences::shared().getStringForKey("local_version");
    if (version.empty()) version = native::CCAppConfig::sharedAppConfig().getStringForKey("apk_version");
    return version.empty() ? std::string("0.00.00") : version;
}

void UpdateManager::setCompletion(std::function<void()> completion) {
    step_.completion = std::move(completion);
}

void UpdateManager::init() {
    if (step_.finishAtOnce) {
        complete();
        return;
    }
    // The callback is a member: it is cancelled when the manager goes.
    finish_.start(0.0f, [this](float) { complete(); });
}

void UpdateManager::complete() {
    if (!step_.completion) {
        Log::logWarn("UpdateManager: the update finished and nobody waits for it");
        return;
    }
    auto completion = step_.completion;
    completion();
}

void UpdateManager::reset() {
    finish_.cancel();
    step_ = Step{};
    static_cast<UpdateManagerValues&>(*this) = UpdateManagerValues{};
}
