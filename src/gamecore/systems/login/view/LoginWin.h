// The login window "loginWin": the first screen and the hub of the road into
// the game. It shows the chosen server with its state mark, switches the
// account (the account entry on desktops and phone builds without the
// platform SDK, the SDK login on phones), opens the server selection, the
// notice web page and the frequently-asked questions, repairs a broken
// update and, on start, has the chosen server's state checked and lands on
// its game server. It stays open beneath the other login windows until the
// game server accepts the enter request.
//
// The click guard (account button, SDK step of the start button): a click in
// the same or the next wall-clock second as the last click that passed shows
// the floating tip "请勿操作太快" and does nothing else.
//
// Desktop means every desktop: where the road names the Windows desktop
// (no platform SDK, the saved-account login), every non-phone device takes it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/login/model/LoginViews.h"

namespace engine {
class Button;
class ImageView;
class Text;
class DragonBoneNode;
}  // namespace engine

class LoginWin : public GUIWindow, public LoginWinView {
public:
    static constexpr const char* kWindowName = winnames::loginWin;
    static constexpr const char* kLayout = "login/loginWin";
    static constexpr const char* kTooFast = "请勿操作太快";
    // The notice button's answer when the server parameters name no notice.
    static constexpr const char* kNoNotice = "暂无公告";
    static constexpr const char* kChooseServer = "请选择服务器";
    static constexpr const char* kLogInFirst = "请先登录账户";
    static constexpr const char* kRevertQuestion = "是否确定清除缓存修复异常？";
    static constexpr const char* kRevertDone = "修复完成，请关闭游戏再打开";
    static constexpr const char* kSkeletonFile = "agentres/NewProject_ske.json";
    static constexpr const char* kSkeletonTexture = "agentres/NewProject_tex.json";
    static constexpr const char* kLogoImage = "agentres/logo.png";
    static constexpr const char* kVersionFormat = "当前版本号：{}";

    LoginWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);

    // ---- LoginWinView ----
    std::string server() const override { return server_; }
    bool isEnter() const override { return Is_enter; }
    void setIsEnter(bool flag) override { Is_enter = flag; }
    // Stores the server, shows "<index>服 <decoded name>" and the state mark.
    void setServerText(const std::string& serverId, const std::string& serverName, int state, int index) override;
    // Opens "webviewWin" with the notice address, "?rand=" and the current
    // second, under "公告"; nothing without a notice address (the notice
    // button then shows the toast kNoNotice).
    void showNotice() override;

    // After the player confirmed: deletes the downloaded updates ("src/" and
    // "res/" of the writable folder), stores the package version under
    // "local_version" and "last_clean_ver", and asks the player to restart.
    void revertPackage();

    // What the buttons do (the handlers call these).
    void onAccountClick();
    void onServerClick();
    void onStartClick();
    void onQuestionClick();
    void onRevertClick();

    // The click guard: true when the click may go on (and is recorded).
    bool passClickGuard();

    // Fields other parts read (see the road's models).
    bool Is_enter = false;
    std::optional<std::int64_t> clickTime;
    const std::string& serverName() const { return serverName_; }

private:
    void enterStep();
    void sdkStep();
    static bool phoneWithSdk();

    std::string server_ = "0";
    std::string serverName_;
    int versionTaps_ = 0;
    std::shared_ptr<engine::Text> serverText_;
    std::shared_ptr<engine::ImageView> stateMark_;
    std::shared_ptr<engine::DragonBoneNode> background_;
};
