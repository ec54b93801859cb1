/*
 * Fills the configuration table from the application configuration and turns reported display
 * counts into range requests and debug labels. The first use of the instance runs the load, which
 * builds a fresh table and assigns it over the single stored one. The getters ask the application
 * configuration on every call and pass the table's field as the fallback, so a changed field shows
 * only where the key has no value of its own.
 */
#include "config/Config.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <utility>

#include "common/Log.h"
#include "common/WorldQueries.h"
#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "native/config/CCAppConfig.h"

namespace {

// The application-configuration key of each getter.
struct KeyName {
    std::string_view field;
    const char* key;
};
constexpr std::array<KeyName, 4> kAppConfigKeys = {{
    {"language", "language"},
    {"loginUrl", "loginUrl"},
    {"serverList", "serverList"},
    {"showClosedServer", "show_not_open_server"},
}};

const char* appKey(std::string_view field) {
    for (const auto& k : kAppConfigKeys) {
        if (k.field == field) return k.key;
    }
    return "";
}

native::CCAppConfig& appConfig() {
    return native::CCAppConfig::sharedAppConfig();
}

Config::UiRootProvider& uiRootProvider() {
    static Config::UiRootProvider provider;
    return provider;
}

// The provider wins once it is set. The pointer is only borrowed and may be null, so callers check
// it before use.
engine::Node* uiRoot() {
    if (uiRootProvider()) return uiRootProvider()();
    return engine::Director::instance().getRunningScene().get();
}

std::string endpointSetting(const char* key) {
    std::string url = appConfig().getStringForKey(key);
    // A missing endpoint is only logged; the empty text still goes back to the caller.
    if (url.empty()) Log::logWarn("Config: the application configuration has no", key);
    return url;
}

constexpr int kLabelZOrder = 9999;
constexpr float kLabelFontSize = 22.0f;
constexpr engine::Color4B kLabelColour{255, 0, 0, 255};

// The display-count label: a text label in red, font size 22, the default
// font, anchored at its left middle.
std::shared_ptr<engine::Label> createCountLabel(engine::Vec2 position, std::string_view name) {
    auto label = engine::Label::createWithSystemFont("", "", kLabelFontSize);
    label->setName(std::string(name));
    label->setTextColor(kLabelColour);
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(position);
    return label;
}

// The slot is weak, so the node tree alone keeps the label alive. When its parent goes away the
// lock fails, and the next count builds a new label under the current root. Position and name
// matter only at that moment; later calls change just the text.
void showCount(std::weak_ptr<engine::Node>& slot, engine::Vec2 position, std::string_view name, std::string text) {
    auto label = std::dynamic_pointer_cast<engine::Label>(slot.lock());
    if (!label) {
        engine::Node* root = uiRoot();
        if (root == nullptr) {
            Log::logWarn("Config: no UI root for the display-count label", name);
            return;
        }
        label = createCountLabel(position, name);
        root->addChild(label, kLabelZOrder);
        slot = label;
    }
    label->setString(text);
}

}  // namespace

// Kept apart from instance() so that load() can reach the table while the static in instance() is
// still being initialised; going through instance() there would re-enter that initialisation.
Config& Config::storage() {
    static Config config;
    return config;
}

Config& Config::instance() {
    // The static makes this load run once, on the first call. An earlier explicit load() does not
    // count, so the table is then built a second time here.
    static const bool loaded = (load(), true);
    (void)loaded;
    return storage();
}

void Config::load() {
    // The whole table is replaced in place: references from instance() stay valid, but each field
    // not set here returns to its default, including the label slots and normal_sync_range.
    Config fresh;
    const std::string serverListKey = appConfig().getStringForKey("server_list");
    fresh.loginUrl = serverListKey.empty() ? defaultLoginUrl() : serverListKey;
    // Joined without a separator, so a login address ending in "/login/" gives one ending in
    // "/login/first".
    fresh.serverList = fresh.loginUrl + "first";
    storage() = std::move(fresh);
}

std::string Config::defaultLoginUrl() {
    return endpointSetting(kDefaultLoginUrlKey);
}
std::string Config::defaultServerDataUrl() {
    return endpointSetting(kDefaultServerDataUrlKey);
}

std::string Config::getLanguage() const {
    return appConfig().getStringForKey(appKey("language"), language);
}
std::string Config::getLoginUrl() const {
    return appConfig().getStringForKey(appKey("loginUrl"), loginUrl);
}
std::string Config::getServerList() const {
    return appConfig().getStringForKey(appKey("serverList"), serverList);
}
bool Config::getShowClosedServer() const {
    return appConfig().getBoolForKey(appKey("showClosedServer"), showClosedServer);
}

void Config::update_max_avatar(int count) {
    // The flag remembers which side of the limit was last seen, so only a crossing sends a
    // request. Counts of 9, 10, 11, 9 ask for the small range at 10 and for the normal one at the
    // last 9.
    if (count >= MAX_SHOW_AVATAR && normal_sync_range) {
        if (auto* world = WorldQueries::port.get()) world->setServerSyncRange(6, 5);
        normal_sync_range = false;
    } else if (count < MAX_SHOW_AVATAR && !normal_sync_range) {
        if (auto* world = WorldQueries::port.get()) world->setServerSyncRange(12, 10);
        normal_sync_range = true;
    }
    if (debug) showCount(max_avatar, {10, 170}, "max_avatar", fmt::format("显示玩家数量: {}", count));
}

void Config::update_max_monster(int count) {
    // The three labels share x 10 and stand 30 apart in y (170, 200, 230), which keeps their lines
    // separate.
    if (debug) showCount(max_monster, {10, 200}, "max_monster", fmt::format("显示怪物数量: {}", count));
}

void Config::update_max_battle_label(int count) {
    if (debug) showCount(max_battle_label, {10, 230}, "max_battle_label", fmt::format("显示飘字数量: {}", count));
}

void Config::setUiRootProvider(UiRootProvider provider) {
    // Labels that already exist stay under their old parent; the new provider is asked only when a
    // label has to be created.
    uiRootProvider() = std::move(provider);
}
