// What the login models ask of the windows of the road into the game. The
// models find a window by its window name through the window manager and
// talk to it through one of these interfaces; a window that is not open, or
// does not offer the interface, is skipped. So the models know no widget
// and the windows can change freely behind their names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "webviewWin", the web-page window (outside this system).
#include "outside/webview/WebPageView.h"

// "loginWin".
class LoginWinView {
public:
    virtual ~LoginWinView() = default;
    // The chosen server as the window shows it: its id text ("0" until a
    // server is chosen).
    virtual std::string server() const = 0;
    // True once a server entry was chosen for the current list.
    virtual bool isEnter() const = 0;
    virtual void setIsEnter(bool flag) = 0;
    // Shows the server: id, percent-encoded name, state and ordinal.
    virtual void setServerText(const std::string& serverId, const std::string& serverName, int state, int index) = 0;
    // Opens the game notice when there is one.
    virtual void showNotice() = 0;
};

// "serverWin".
class ServerWinView {
public:
    virtual ~ServerWinView() = default;
    // Draws the server groups again from the model's tables.
    virtual void updateRightList() = 0;
};

// "createRole".
class CreateRoleView {
public:
    virtual ~CreateRoleView() = default;
    // The default-role record (role to preselect, least-chosen job, word of
    // selectable camps), then the least-chosen job and the camp word again.
    virtual void init(const std::vector<int>& defaultRole, int job, int camp) = 0;
};
