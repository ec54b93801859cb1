// The role model: the account login, the role list and the role choice.
// For now it holds only what the network session and the login state call:
// the start of the account login, the road back to the server choice, the
// role-list request after the game server accepted the login, and the toast
// of a refusal. The account password is held in memory only and never
// logged.
#pragma once

#include <functional>
#include <string>
#include <vector>

class RoleModel {
public:
    static RoleModel& instance();

    RoleModel(const RoleModel&) = delete;
    RoleModel& operator=(const RoleModel&) = delete;

    // Closes the socket (NetManager::disconnect) and asks for the account
    // and the server list again, without a notice when noNotice is true. The
    // account request comes with the login road; until then only the socket
    // is closed.
    void backToSelectServer(bool noNotice);
    // Asks the game server for the role list: (255, 4).
    void didLoginSuccess();
    // Shows the text as a toast.
    void showNotice(const std::string& text);

    // A pending callback for the server-state answer, or none. The feature
    // model reset clears it and touches nothing else of the model.
    std::function<void()> serverCallback;

    // Starts the account login with that name and password. The server-list
    // request over HTTP (repeated every 10 s under the loading bar "正在登录")
    // comes with the login road; for now the account is kept for it. An empty
    // name shows the notice of client string 422 and starts nothing.
    void sendNameAndPw(const std::string& name, const std::string& password, bool passwordChanged,
                       bool showNewServerList, bool noNotice = false);
    // The account logins started so far, and the last one's name and flags.
    int loginStarts() const { return loginStarts_; }
    const std::string& accountName() const { return account_; }
    bool passwordChanged() const { return passwordChanged_; }
    bool showNewServerList() const { return showNewServerList_; }
    // Whether the held password is this text (the password itself is never handed out).
    bool holdsPassword(const std::string& candidate) const { return !password_.empty() && password_ == candidate; }

    // The toasts shown so far, oldest first (what the toast would show).
    const std::vector<std::string>& shownNotices() const { return notices_; }
    // Back to the state at program start (tests).
    void resetForTests();

private:
    RoleModel() = default;
    std::vector<std::string> notices_;
    int loginStarts_ = 0;
    std::string account_;
    std::string password_;
    bool passwordChanged_ = false;
    bool showNewServerList_ = false;
};
