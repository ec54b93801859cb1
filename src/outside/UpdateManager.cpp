#include "outside/UpdateManager.h"

#include <utility>

#include "common/Log.h"
#include "native/config/CCAppConfig.h"
#include "native/storage/Preferences.h"

UpdateManager& UpdateManager::instance() {
    static UpdateManager manager;
    return manager;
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
