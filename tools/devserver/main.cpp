// devserver: the account service and the game server of a small local world
// on 127.0.0.1, for development and tests. The first line on standard output
// names the ports ("devserver http=8700 game=8701"); log lines go to standard
// error. Runs until SIGINT or SIGTERM.
//
// The client's tables come from the resource folder named by --res, else
// from the res/ folder above the program's own (DevTables.h), wherever the
// program is started; a table the world needs that cannot be read stops it
// with the file's name. The world is kept in the save file of the data
// folder (--data-dir, else beside the client's data; --no-save keeps
// nothing), so a restart loses no role.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/ResourcePaths.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/DevTables.h"

namespace {

// The save file's folder when none is named: beside the client's own data
// (the folder scripts/run-client gives the client on the same port).
std::filesystem::path defaultDataFolder(int httpPort) {
    std::filesystem::path share;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        share = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        share = std::filesystem::path(home) / ".local" / "share";
    } else {
        share = ".";
    }
    const std::string client =
        httpPort == devserver::kDefaultHttpPort ? std::string("rpgclient") : "rpgclient-port" + std::to_string(httpPort);
    return share / client / "devserver";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Local development server: account service and game server on 127.0.0.1 (tests and development only)"};
    int httpPort = devserver::kDefaultHttpPort;
    int gamePort = devserver::kDefaultGamePort;
    bool verbose = false;
    app.add_option("--http-port", httpPort, "account-service port, 0 for an ephemeral one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--game-port", gamePort, "game-connection port, 0 for an ephemeral one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_flag("--verbose", verbose, "also log every message of the game connection");
    std::string resFolder;
    app.add_option("--res", resFolder,
                   "the client's resource folder (res/, or the folder that holds it); by default the res/ folder "
                   "at or above the program's own folder");
    std::string dataFolder;
    app.add_option("--data-dir", dataFolder,
                   "the folder of the world's save file (world.sqlite); by default the client's data folder's "
                   "devserver/ (~/.local/share/rpgclient/devserver on HTTP port 8700, "
                   "~/.local/share/rpgclient-port<N>/devserver on another port N)");
    bool noSave = false;
    app.add_flag("--no-save", noSave, "keep the world in memory only: nothing outlives the run");
    CLI11_PARSE(app, argc, argv);

    // The server threads inherit the blocked signals; this thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::mutex logMutex;
    devserver::DevServerOptions options;
    options.httpPort = httpPort;
    options.gamePort = gamePort;
    options.verbose = verbose;
    options.offersOnTheirOwn = true;
    if (!noSave) {
        if (!dataFolder.empty()) {
            options.dataDir = dataFolder;
        } else if (httpPort != 0) {
            options.dataDir = defaultDataFolder(httpPort);
        }
    }
    options.log = [&logMutex](std::string_view line) {
        std::lock_guard lock(logMutex);
        std::cerr << "devserver: " << line << std::endl;
    };
    try {
        const std::filesystem::path root = devserver::chooseResourceRoot(
            resFolder.empty() ? std::nullopt : std::optional<std::filesystem::path>(resFolder));
        ResourcePaths::setRoot(root);
        devserver::checkTables();
        options.log("tables from " + (root / "res").string());
        devserver::DevServer server(options);
        std::cout << server.portsLine() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
        options.log("stopping");
    } catch (const std::exception& e) {
        std::cerr << "devserver: cannot start: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
