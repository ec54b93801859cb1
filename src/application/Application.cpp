/*
 * Starts the client, passes platform events to the game state manager and, in debug builds, runs a
 * developer console. Control goes from run() through onUpdateFinish() to init(), then to the
 * shaders, the state manager and the first state, with the console last. The hook flag and the
 * console slot are the only state kept here. stop() resets both, which lets a later run() hook the
 * events again.
 */
#include "application/Application.h"

#include <charconv>
#include <memory>

#include "application/Ports.h"
#include "gamecore/register/FeatureList.h"
#include "common/Log.h"
#include "engine/ui/Button.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "native/config/CCAppConfig.h"

#ifndef NDEBUG
#include "application/WindowCommands.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "outside/yunyingtimemodel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "native/console/DevConsole.h"
#include "native/net/ClientSocketProxy.h"
#endif

namespace {

bool g_appEventsHooked = false;

#ifndef NDEBUG
// Sole owner of the console; empty until startConsole() has one that listens.
std::unique_ptr<native::DevConsole>& consoleSlot() {
    static std::unique_ptr<native::DevConsole> console;
    return console;
}

// A port written as decimal digits, 0 to 65535.
bool parsePort(const std::string& text, std::uint16_t& port) {
    // An unsigned target makes from_chars refuse "-1". Empty text, "80x" and "65536" fail as well,
    // and port is then left unchanged.
    unsigned value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}
#endif

}  // namespace

void onAppEvent(AppDelegateEvents event, int code, const std::string& message) {
    gameStateManager::instance().onAppEvent(event, code, message);
}

// Both installs run again in init(), so each has to bear a second call. They are needed this early
// because init_ui() comes before init().
void application::run() {
    // Every lower tier's questions are answered before the first state runs.
    assembly::installPorts();
    assembly::installFeatures();
    // Memory is not garbage-collected here: there is no reclamation to tune.
    initialState::init_ui();
    onUpdateFinish();
}

void application::onUpdateFinish() {
    init();
    // The custom shader programs are compiled once, at start; a dimmed button
    // without a disabled image is drawn grey.
    shader_helper::init();
    engine::Button::setDisabledLook(shader_helper::kGray);
    auto& states = gameStateManager::instance();
    // The manager is initialised before it receives its first state. The shaders and the disabled
    // look are set by then, so they are ready for whatever that state shows.
    states.init();
    states.setState(initialState::instance());
    startConsole();
}

void application::init() {
    assembly::installPorts();
    assembly::installFeatures();
    // The installs above run on every call; the event hook and the login model's start happen once
    // until stop() clears the flag.
    if (g_appEventsHooked) return;
    g_appEventsHooked = true;
    engineEventHelper::listenAppEvents(&onAppEvent);
    // The platform SDK's answers reach the login model from the start.
    LoginModel::instance().intLogin();
}

void application::startConsole() {
#ifndef NDEBUG
    auto& config = native::CCAppConfig::sharedAppConfig();
    const std::string host = config.getStringForKey("dbg_host");
    const std::string portText = config.getStringForKey("dbg_port");
    Log::release_print("application: dbg_host", host.empty() ? "(none)" : host, "dbg_port",
                       portText.empty() ? "(none)" : portText);
    // The port is the switch: a host alone starts no console.
    if (portText.empty()) return;
    std::uint16_t port = 0;
    if (!parsePort(portText, port)) {
        Log::logError("application: dbg_port is not a port number; no developer console");
        return;
    }
    auto console = std::make_unique<native::DevConsole>();
    // Commands are added before listen(), so a client finds them from its first line on.
    console->addCommand("gm", "gm command", &application::gmCommand);
    console->addCommand("activity", "activity <id> <seconds> [row] [index]: an operational activity goes on for that long",
                        &application::activityCommand);
    WindowCommands::addTo(*console);
    // On failure the local pointer destroys the console and the slot stays empty. A non-null
    // console() therefore means that listen() succeeded.
    if (!console->listen(host, port)) return;
    consoleSlot() = std::move(console);
#endif
}

#ifndef NDEBUG
// Borrowed pointer: stop() destroys the console behind it, so do not keep it.
native::DevConsole* application::console() {
    return consoleSlot().get();
}

std::string application::gmCommand(const std::string& text) {
    if (text.empty()) return "usage: gm <command>";
    native::ClientSocketProxy* socket = NetManager::instance().get_socket();
    if (socket == nullptr || !socket->connected()) return "not connected to a game server";
    // "sent" tells only that the packet was handed over, not how the server answered.
    PacketDispatcher::send_protocol(9, 1, {7, 0, text});
    return "sent";
}

std::string application::activityCommand(const std::string& text) {
    static constexpr const char* kUsage = "usage: activity <id> <seconds> [row] [index]";
    // Holds id, seconds, row and index, with defaults for the last two. "27 600" leaves {27, 600,
    // 1, 0} with n at 2.
    int values[4] = {0, 0, 1, 0};
    int n = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end && n < 4) {
        while (at < end && *at == ' ') ++at;
        if (at == end) break;
        // Only spaces are skipped, so a tab or a word gives the usage line. Reading stops after
        // four numbers and the rest of the text is not looked at.
        auto [next, ec] = std::from_chars(at, end, values[n]);
        if (ec != std::errc{}) return kUsage;
        at = next;
        ++n;
    }
    if (n < 2 || values[0] <= 0 || values[1] < 0 || values[2] < 1 || values[3] < 0) return kUsage;
    auto& schedule = yunyingtimemodel::instance();
    // Zero seconds removes the record; row and index must still be in range but are otherwise
    // unused.
    if (values[1] == 0) {
        schedule.removeRecord(values[0]);
        return "activity " + std::to_string(values[0]) + " ended";
    }
    // The record's start runs its event's open check (the temple's and the
    // confession wall's HUD buttons among them).
    const double now = GameModel::instance().getServerTimeStamp();
    // The end time goes before the start time. With a server time of 1000, "27 600" passes 1600
    // and then 1000.
    schedule.setRunning(values[0], true, values[2], now + values[1], now, values[3]);
    return "activity " + std::to_string(values[0]) + " on for " + std::to_string(values[1]) + " s";
}
#endif

void application::stop() {
#ifndef NDEBUG
    consoleSlot().reset();
#endif
    // Ports, features and the current state are left as they are; only the console and this flag
    // are undone.
    g_appEventsHooked = false;
}
