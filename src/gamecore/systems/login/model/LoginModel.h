// The login model. For now it holds only what the client core reads and
// calls: the login notice address and the entry refusal that the server
// parameters set, the usage milestones and the package check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class LoginModel {
public:
    static LoginModel& instance();

    // The address of the login notice the login window shows; nothing when
    // the server parameters name none.
    std::optional<std::string> noticeText;
    // Why entry is refused; nothing when it is not.
    std::optional<std::string> forbidEnterReason;

    // Sends the named start-up usage milestone on Android, iPhone and iPad;
    // elsewhere does nothing. A failed report is only logged.
    void saveOpenGameDot(std::string_view name);
    // Sends the named usage-report milestone of the login road (with the
    // chosen server and the platform user id) on Android, iPhone and iPad;
    // elsewhere does nothing. A failed report is only logged.
    void saveGameDot(std::string_view name);

    // True when the package version (the application configuration's
    // "apk_version", "0.00.00" when absent) is 3.00.37 or later; worked out
    // once and kept.
    bool isNewPack();

    // The fixed account password sent wherever no real password exists: the
    // application configuration's "default_account_password" (six digits).
    // A missing or malformed setting is logged (never its value) and gives
    // the empty text.
    static constexpr const char* kDefaultPasswordKey = "default_account_password";
    static std::string defaultAccountPassword();

    // major * 1000000 + minor * 1000 + patch of a "major.minor.patch" text;
    // nothing when it is not three dot-separated whole numbers.
    static std::optional<std::int64_t> packVersionNumber(std::string_view version);

    // On Android, iPhone and iPad reports the game login to the platform SDK;
    // elsewhere does nothing. The SDK bridge comes with the login road.
    void YR_Login_GameDot();
    // Reset: clears the platform login flag and sets the account-exchange
    // count to 0. Neither is held yet.
    void fini() {}

private:
    LoginModel() = default;
    std::optional<bool> newPack_;
};
