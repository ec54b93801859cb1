// The update manager lies outside the client: it updates the resources and
// fetches the server parameters before the game starts. This stand-in has no
// update to run. It keeps the server parameters and the switches that the
// server parameters set; when the application configuration names a
// parameter service ("server_parms_url", an http address answering a JSON
// object of text values), init() asks it for the parameters and finishes
// when the answer came or the request failed, with no parameters then (the
// log says why). Without one it finishes at the next frame, with none. It
// finishes through the completion that the state machine sets (or inside
// init(), without asking, when told the update has nothing to wait for).
// stand-in: outside
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/helpers/Callback.h"
#include "native/http/HttpClient.h"

// What the update step delivered: the server parameters and the switches
// they set. A base of the manager, so the rest of the client reads them as
// the manager's own fields.
struct UpdateManagerValues {
    using ServerParams = std::map<std::string, std::string>;

    // The server parameters, text keys to text values; nothing when none were delivered.
    std::optional<ServerParams> server_parms;

    // Switches set from the server parameters (never cleared once set).
    bool not_show_kefu = false;
    bool close_recharge = false;
    bool close_zhubo = false;
    bool auto_show_notice = false;
    bool show_1kgrade = false;
    bool show_2kgrade = false;
    bool show_5kgrade = false;
    bool show_10kgrade = false;
    bool close_create_role = false;
    // The review server; nothing when none is named.
    std::optional<std::int64_t> shenhe_server_id;
    // The review-build flag of the update manager itself.
    bool is_ios_shenhe = false;
};

class UpdateManager : public UpdateManagerValues {
public:
    static UpdateManager& instance();

    // The switches and the review server of the parameters: each switch is
    // set when its parameter is exactly "0" ("show_kefu", "open_recharge",
    // "open_zhubo", "on_create") or exactly "1" ("show_notice",
    // "show_1kgrade", "show_2kgrade", "show_5kgrade", "show_10kgrade"), never
    // cleared; shenhe_server_id is the whole number in "shenhe_id", or nothing.
    void applyServerSwitches(const ServerParams& params);

    // The version of the resources in use: the user preference
    // "local_version" when set, else the installed package's version (the
    // application configuration's "apk_version"), else "0.00.00".
    std::string get_local_version() const;

    // The application-configuration key of the parameter service.
    static constexpr const char* kParamsUrlKey = "server_parms_url";
    // Parameter answers longer than this are refused.
    static constexpr std::size_t kMaxParamsBytes = 64 * 1024;

    // Runs the update step: fetches the server parameters when a service is
    // named, then calls the completion (at the next frame at the earliest).
    void init();
    // The parameters of a service's answer: the text values of a JSON
    // object (a number or a flag as its JSON text); nothing for an answer
    // that is no JSON object. Other values are left out.
    static std::optional<ServerParams> readServerParams(const std::string& body);
    void setCompletion(std::function<void()> completion);
    // True from init() until the step finished: while the finish waits for
    // the next frame and while the parameter request is under way (false
    // again once its answer or its failure came, before the completion runs).
    bool isUpdating() const { return !finish_.isIdle() || fetch_.pending(); }
    // When set, init() calls the completion before it returns.
    void setFinishAtOnce(bool atOnce) { step_.finishAtOnce = atOnce; }

    // Back to the state of start: nothing delivered, no step waiting.
    void reset();

private:
    UpdateManager() = default;
    void complete();
    struct Step {
        std::function<void()> completion;
        bool finishAtOnce = false;
    };
    Step step_;
    Callback finish_;
    native::HttpRequestHandle fetch_;
};
