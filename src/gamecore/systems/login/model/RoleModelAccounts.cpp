// The role model, part 4: saved accounts and the input checks.
//
// Account names live in the plain preferences; the saved password and the
// account-password pairs in the credential store only. Older versions kept
// both in the plain preferences: such a value is moved into the store the
// first time it is read and deleted from the preferences.
#include <algorithm>

#include "common/Log.h"
#include "gamecore/systems/login/model/LoginQuery.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/crypto/Md5.h"
#include "native/secure/Wipe.h"
#include "native/storage/CredentialStore.h"
#include "native/storage/Preferences.h"

namespace {

native::Preferences& prefs() {
    return native::Preferences::shared();
}

}  // namespace

std::optional<std::string> RoleModel::loadSecret(const std::string& key) {
    auto& store = native::CredentialStore::shared();
    if (auto kept = store.load(key)) {
        // A plain value beside a kept one is an older leftover: it goes.
        if (prefs().hasKey(key)) prefs().deleteValueForKey(key);
        return kept;
    }
    if (!prefs().hasKey(key)) return std::nullopt;
    std::string legacy = prefs().getStringForKey(key);
    if (store.store(key, legacy)) {
        prefs().deleteValueForKey(key);
        Log::logInfo("RoleModel: a saved credential moved from the preferences into the credential store");
    } else {
        // Kept where it is rather than lost; the next read tries again.
        Log::logError("RoleModel: a saved credential could not be moved into the credential store");
    }
    return legacy;
}

bool RoleModel::storeSecret(const std::string& key, const std::string& value) {
    if (!native::CredentialStore::shared().store(key, value)) {
        Log::logError("RoleModel: the credential store could not keep a saved credential; not saved");
        return false;
    }
    if (prefs().hasKey(key)) prefs().deleteValueForKey(key);
    return true;
}

void RoleModel::moveLegacySecrets() {
    for (const char* key : {kPasswordKey, kAccountPwListKey}) {
        if (prefs().hasKey(key)) {
            std::string value = loadSecret(key).value_or("");
            native::wipe(value);
        }
    }
}

std::vector<std::string> RoleModel::getUserNameList() const {
    auto names = loginquery::splitList(prefs().getStringForKey(kUserNameListKey), ':');
    if (names.size() > kRecentNames) names.resize(kRecentNames);
    return names;
}

std::vector<std::string> RoleModel::getAccountPwList() const {
    std::string text = loadSecret(kAccountPwListKey).value_or("");
    auto pairs = loginquery::splitList(text, ':');
    native::wipe(text);
    return pairs;
}

void RoleModel::saveUserName(const std::string& userName, const std::string& password, bool passwordChanged) {
    auto names = getUserNameList();
    names.erase(std::remove(names.begin(), names.end(), userName), names.end());
    names.insert(names.begin(), userName);
    saveAccountPw(userName, password);
    prefs().setStringForKey(kUserNameListKey, loginquery::join(names, ':'));
    prefs().setStringForKey(kLastSavedNameKey, userName);
    if (passwordChanged) {
        std::string digest = native::md5Hex(password);
        storeSecret(kPasswordKey, digest);
        native::wipe(digest);
    }
}

void RoleModel::saveAccountPw(const std::string& userName, const std::string& password) {
    std::string pair = userName + "," + password;
    auto pairs = getAccountPwList();
    pairs.erase(std::remove(pairs.begin(), pairs.end(), pair), pairs.end());
    pairs.insert(pairs.begin(), pair);
    std::string text = loginquery::join(pairs, ':');
    storeSecret(kAccountPwListKey, text);
    native::wipe(text);
    native::wipe(pair);
    for (auto& p : pairs) native::wipe(p);
}

bool RoleModel::checkStrNumAndLetter(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

bool RoleModel::checkStrLengthLimit(const std::string& text, std::size_t min, std::size_t max) {
    return text.size() >= min && text.size() < max;
}
