// The client's own defaults: the global constants of the configuration module
// and the `Config` table, the getters over the application configuration and
// the display-count updates that adjust the server's synchronisation range.
//
// Config is built from the application configuration when it is first used
// (or by Config::load(), which start-up calls after the application
// configuration has been read and before the state machine starts). Until the
// loading state has run ServerParms::initParms only Config may be used. It
// lives as long as the application; its run-time fields are never reset.
//
// The default endpoints are settings of each build, read from the
// application configuration: "default_login_url" (the development login
// endpoint, path "/login/") and "default_server_data_url" (the development
// server-data endpoint, path "/login/getServerList").
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Director.h"

namespace engine {
class Node;
}

// ---- global constants ----

struct DesignResolution {
    float width;
    float height;
    engine::ResolutionPolicy policy;
};

// The design size of every layout, fitted by width.
inline constexpr DesignResolution CC_DESIGN_RESOLUTION{1136, 640, engine::ResolutionPolicy::FixedWidth};

// Most other players (and player mirrors) shown at once; also the default and
// the highest value of the setting for the number of players shown.
inline constexpr int MAX_SHOW_AVATAR = 10;
// Most monsters shown at once.
inline constexpr int MAX_SHOW_MONSTER = 15;
// Most floating combat numbers on screen at once.
inline constexpr int MAX_SHOW_BATTLE = 16;

inline constexpr int FONT_SIZE_NORMAL = 22;
inline constexpr int FONT_SIZE_MAX = 28;
inline constexpr int FONT_SIZE_MIN = 16;
inline constexpr int FONT_SIZE_14 = 14;
inline constexpr int FONT_SIZE_24 = 24;

// Start-up switches: debug level (0 none, 1 less, 2 verbose), framework mode,
// the engine's frame statistics, the guard against new globals.
inline constexpr int DEBUG = 0;
inline constexpr bool CC_USE_FRAMEWORK = true;
inline constexpr bool CC_SHOW_FPS = false;
inline constexpr bool CC_DISABLE_GLOBAL = false;

// ---- the Config table ----

class Config {
public:
    static Config& instance();
    // Builds the table afresh from the application configuration.
    static void load();

    // Keys of the application configuration holding the default endpoints.
    static constexpr const char* kDefaultLoginUrlKey = "default_login_url";
    static constexpr const char* kDefaultServerDataUrlKey = "default_server_data_url";
    // The development login endpoint and server-data endpoint of this build.
    static std::string defaultLoginUrl();
    static std::string defaultServerDataUrl();

    // ---- fields the client reads or writes ----

    std::string language = "CN";
    // The application configuration's "server_list", or the default login endpoint.
    std::string loginUrl;
    // The start value of loginUrl followed by "first".
    std::string serverList;
    bool showClosedServer = true;
    // Seconds in the background after which the game scene reconnects.
    int reconnectTime = 120;
    // Set by the window manager when it is loaded.
    bool showUi = false;
    // Shows the three display-count labels.
    bool debug = false;
    // False while the small synchronisation range is asked for.
    bool normal_sync_range = true;
    std::optional<std::string> anchor_channel_id;
    std::optional<std::string> bi_url;
    std::optional<std::string> server_status_url;
    bool isSdkInit = false;
    bool isCustomerSdkInit = false;
    // The display-count labels, made on first use.
    std::weak_ptr<engine::Node> max_avatar;
    std::weak_ptr<engine::Node> max_monster;
    std::weak_ptr<engine::Node> max_battle_label;

    // ---- fields nothing reads ----

    int frameWidth = 1136;
    int frameHeight = 640;
    int designWidth = 1136;
    int designHeight = 640;
    std::string versionUrl;
    std::string testPackageUrl;
    std::string packageUrl;
    std::string packagePath;
    std::string DotUrl;
    std::string serverStateUrl;
    bool canEnter = false;
    std::string BIServerUrl;
    std::string BIServerUrlParam;
    std::string testCacheUrl;
    std::string cacheUrl;
    bool canLoginMaintainServer = false;
    bool remoteDebug = false;
    std::string remoteDebugHost;
    int remoteDebugPort = 0;
    int svip_money = 200;
    bool unitTest = false;

    // ---- operations ----

    // The application configuration's "language", default `language`.
    std::string getLanguage() const;
    // "loginUrl", default the current `loginUrl`.
    std::string getLoginUrl() const;
    // "serverList", default the current `serverList`.
    std::string getServerList() const;
    // "show_not_open_server", default `showClosedServer`.
    bool getShowClosedServer() const;
    int getConnectTime() const { return reconnectTime; }

    // The number of other players now shown. At MAX_SHOW_AVATAR or more the
    // small synchronisation range (6, 5) is asked for once, below it the
    // normal one (12, 10) once: each change of side is sent once, however
    // often the count is reported. With `debug` the count is shown on a label.
    void update_max_avatar(int count);
    // The number of monsters / floating combat numbers now shown: with
    // `debug` the count is shown on a label.
    void update_max_monster(int count);
    void update_max_battle_label(int count);

    // Where the display-count labels go: the window manager's UI root once it
    // sets this; until then the running scene.
    using UiRootProvider = std::function<engine::Node*()>;
    static void setUiRootProvider(UiRootProvider provider);

private:
    Config() = default;
    static Config& storage();
};
