// The role model: the account login, the role list and the role choice.
// For now it holds only what the network session calls: the road back to
// the server choice, the role-list request after the game server accepted
// the login, and the toast of a refusal.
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

    // The toasts shown so far, oldest first (what the toast would show).
    const std::vector<std::string>& shownNotices() const { return notices_; }
    // Back to the state at program start (tests).
    void resetForTests() { notices_.clear(); }

private:
    RoleModel() = default;
    std::vector<std::string> notices_;
};
