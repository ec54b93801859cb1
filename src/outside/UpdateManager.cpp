/*
 * Fetches the server parameters over HTTP and reports the end of the step through one completion.
 * Whichever way init() takes (at once, through the zero-delay callback or through the request's
 * reply), it ends in complete(), so a failed request does not hold up the start. The reply only
 * fills server_parms; the switches change when a caller passes parameters to
 * applyServerSwitches(). The completion has to be set before the step finishes, because complete()
 * merely logs when it finds none.
 */
#include "outside/UpdateManager.h"

#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "native/config/CCAppConfig.h"
#include "native/storage/Preferences.h"

UpdateManager& UpdateManager::instance() {
    static UpdateManager manager;
    return manager;
}

void UpdateManager::applyServerSwitches(const ServerParams& params) {
    // Pairs a parameter with the one text that turns its switch on. The fields belong to the base
    // UpdateManagerValues; a pointer to a base's member converts to a pointer to the derived
    // class's member.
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
        // The match is exact: "show_kefu" = "0" sets not_show_kefu, while "00" or a missing key
        // leaves the field as it is.
        if (it != params.end() && it->second == s.text) this->*(s.field) = true;
    }
    const auto shenhe = params.find("shenhe_id");
    // Unlike the switches, this is assigned on every call, so parameters without "shenhe_id" clear
    // an id set earlier.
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

std::optional<UpdateManager::ServerParams> UpdateManager::readServerParams(const std::string& body) {
    // The false turns parse exceptions off: malformed text gives a discarded value, tested on the
    // next line.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    ServerParams params;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) {
            params[it.key()] = v.get<std::string>();
        } else if (v.is_number() || v.is_boolean()) {
            // The number 1 becomes "1" and so can match a switch, but the flag true becomes
            // "true", which matches none.
            params[it.key()] = v.dump();
        }
    }
    return params;
}

void UpdateManager::init() {
    if (step_.finishAtOnce) {
        complete();
        return;
    }
    const std::string url = native::CCAppConfig::sharedAppConfig().getStringForKey(kParamsUrlKey);
    if (url.empty()) {
        // The callback is a member: it is cancelled when the manager goes.
        finish_.start(0.0f, [this](float) { complete(); });
        return;
    }
    native::HttpOptions options;
    options.timeout = std::chrono::milliseconds(5000);
    options.connectTimeout = std::chrono::milliseconds(3000);
    options.maxBodyBytes = kMaxParamsBytes;
    // The reply comes on the game thread, inside a later frame's poll.
    fetch_ = native::HttpClient::shared().get(url, [this](const native::HttpResponse& reply) {
        if (reply.transportFailed()) {
            Log::logWarn("UpdateManager: no server parameters, the parameter service did not answer:", reply.error);
        } else if (reply.status != 200) {
            Log::logWarn("UpdateManager: no server parameters, the parameter service answered", reply.status);
        } else if (auto params = readServerParams(reply.body)) {
            // Only this branch writes server_parms; after a failure it keeps what it held before.
            server_parms = std::move(*params);
        } else {
            Log::logWarn("UpdateManager: no server parameters, the parameter service's answer is no JSON object");
        }
        complete();
    }, options);
}

void UpdateManager::complete() {
    if (!step_.completion) {
        Log::logWarn("UpdateManager: the update finished and nobody waits for it");
        return;
    }
    // Runs a copy, because the completion may itself call setCompletion() or reset(), which would
    // replace the function while it executes. The stored one stays, so a later init() calls it
    // again.
    auto completion = step_.completion;
    completion();
}

void UpdateManager::reset() {
    // Both pending ways to complete() are cancelled first, so that neither finishes a step that
    // has been reset.
    finish_.cancel();
    fetch_.cancel();
    step_ = Step{};
    // Assigning through the base reference resets the delivered values alone; the manager's own
    // members are handled above.
    static_cast<UpdateManagerValues&>(*this) = UpdateManagerValues{};
}
