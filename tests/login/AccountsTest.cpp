// Saved accounts: the preference keys and their formats, the passwords in
// the credential store only (with the one-time move out of the plain
// preferences), and the checks of account and role names.
#include <fstream>
#include <iterator>

#include "native/crypto/Md5.h"
#include "tests/login/LoginTest.h"

namespace logintest {
namespace {

// The preferences and the credential store are process-wide objects, and the tests compare what
// the role model leaves in each of them.
class Accounts : public LoginTest {
protected:
    static native::Preferences& prefs() { return native::Preferences::shared(); }
    static native::CredentialStore& store() { return native::CredentialStore::shared(); }
    // The raw bytes of the preferences' file (and its journal, if any).
    static std::string preferenceBytes() {
        std::string all;
        // The suffixes are those of SQLite's side files: a fresh write may still sit in the log,
        // so the main file alone could miss it. A file that does not exist adds nothing.
        for (const char* suffix : {"", "-journal", "-wal"}) {
            std::ifstream in(prefs().path() + suffix, std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
};

TEST_F(Accounts, RecentNamesKeepTheNewestInFrontAndReadBackThree) {
    prefs().setStringForKey("user_name_list", "a:b:d:e");
    // Only a, b and d are read back from the four stored names; c goes in front of them, so four
    // are stored again and e is lost.
    role().saveUserName("c", "p1", false);
    EXPECT_EQ(prefs().getStringForKey("user_name_list"), "c:a:b:d") << "e is beyond the three read back";
    EXPECT_EQ(prefs().getStringForKey("user_name"), "c");
    // The read gives c, a, b. The known name b moves to the front instead of appearing twice, and
    // d, the fourth, drops out.
    role().saveUserName("b", "p2", false);
    EXPECT_EQ(prefs().getStringForKey("user_name_list"), "b:c:a");
    EXPECT_EQ(role().getUserNameList(), (std::vector<std::string>{"b", "c", "a"}));

    prefs().deleteValueForKey("user_name_list");
    EXPECT_TRUE(role().getUserNameList().empty());
    role().saveUserName("solo", "p3", false);
    EXPECT_EQ(prefs().getStringForKey("user_name_list"), "solo");
}

TEST_F(Accounts, APairGoesInFrontAndOnlyTheIdenticalPairIsRemoved) {
    // Entries are parted by a colon, and name and password within an entry by a comma. The seed
    // holds the account u twice, with different passwords.
    ASSERT_TRUE(RoleModel::storeSecret("account_pw_list", "u,other:x,1:u,same"));
    role().saveAccountPw("u", "same");
    EXPECT_EQ(store().load("account_pw_list"), "u,same:u,other:x,1");
    EXPECT_EQ(role().getAccountPwList(), (std::vector<std::string>{"u,same", "u,other", "x,1"}));
    EXPECT_FALSE(prefs().hasKey("account_pw_list"));
}

// A login with a changed password: the name in the preferences, every
// password and digest in the credential store and nowhere in the
// preferences' file.
TEST_F(Accounts, PasswordsLiveOnlyInTheCredentialStore) {
    const std::string password = "Pw-Unique-9182";
    // The digest is taken twice for the value that is sent. The pair list keeps this form, while
    // the saved password is digested a third time.
    const std::string sent = native::md5Hex(native::md5Hex(password));
    serveList(listReply(Json::array({server("1", 1)})));
    loginAndList(kAccount, password, true);

    EXPECT_EQ(prefs().getStringForKey("userName"), kAccount);
    EXPECT_EQ(prefs().getStringForKey("user_name_list"), kAccount);
    EXPECT_EQ(store().load("password"), native::md5Hex(sent)) << "the saved password after a changed password";
    EXPECT_EQ(store().load("account_pw_list"), std::string(kAccount) + "," + sent);
    for (const char* key : {"password", "account_pw_list"}) EXPECT_FALSE(prefs().hasKey(key)) << key;
    const std::string bytes = preferenceBytes();
    // An empty read would let every search below succeed without proving anything.
    ASSERT_FALSE(bytes.empty());
    // All four stages are searched for: the plain text and the results of one, two and three
    // digests.
    for (const std::string& secret : {password, sent, native::md5Hex(sent), native::md5Hex(password)}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << "a password reached the preferences' file";
    }
    EXPECT_EQ(store().backend(), native::CredentialStore::Backend::File);
}

TEST_F(Accounts, ALegacyPlainValueIsMovedIntoTheStoreAndDeleted) {
    prefs().setStringForKey("password", "legacy-pw");
    prefs().setStringForKey("account_pw_list", "old,legacy-pw");
    // Reading is what triggers the move: the first read copies the plain list into the store and
    // deletes it from the preferences.
    EXPECT_EQ(role().getAccountPwList(), std::vector<std::string>{"old,legacy-pw"});
    EXPECT_FALSE(prefs().hasKey("account_pw_list"));
    EXPECT_EQ(store().load("account_pw_list"), "old,legacy-pw");

    EXPECT_EQ(RoleModel::loadSecret("password"), "legacy-pw");
    EXPECT_FALSE(prefs().hasKey("password"));
    EXPECT_EQ(store().load("password"), "legacy-pw");

    // A plain leftover beside a kept value goes too; the kept one wins.
    prefs().setStringForKey("password", "stale");
    EXPECT_EQ(RoleModel::loadSecret("password"), "legacy-pw");
    EXPECT_FALSE(prefs().hasKey("password"));

    // The account login moves whatever it finds before it saves.
    prefs().setStringForKey("account_pw_list", "older,pw0");
    // The stored list has to go first. With a kept value present, the plain one would be discarded
    // as in the step above, and there would be nothing to move.
    ASSERT_TRUE(store().remove("account_pw_list"));
    serveList(listReply(Json::array({server("1", 1)})));
    loginAndList();
    EXPECT_FALSE(prefs().hasKey("account_pw_list"));
    EXPECT_EQ(store().load("account_pw_list"), std::string(kAccount) + "," + kPassword + ":older,pw0");
    const std::string bytes = preferenceBytes();
    // Deleting the key is not enough: the old bytes must also be gone from the file and its side
    // files.
    EXPECT_EQ(bytes.find("legacy-pw"), std::string::npos);
    EXPECT_EQ(bytes.find("pw0"), std::string::npos);
}

TEST(AccountChecks, LettersAndDigitsAndByteLengths) {
    struct Letters {
        std::string text;
        bool ok;
    };
    // The empty text passes, since it holds no forbidden character; refusing it is left to the
    // length check. The colon is refused, which matters because it parts the names in the saved
    // list.
    for (const auto& c : std::vector<Letters>{
             {"", true}, {"abcXYZ019", true}, {"a_b", false}, {"玩家", false}, {"a b", false}, {"a:b", false}}) {
        EXPECT_EQ(RoleModel::checkStrNumAndLetter(c.text), c.ok) << c.text;
    }
    struct Length {
        std::string text;
        bool ok;
    };
    // The lower limit is included and the upper one is not: 2 and 19 bytes pass, 20 fails. Bytes
    // are counted, not characters: six Chinese characters take 18 bytes in UTF-8 and pass, seven
    // take 21 and fail.
    for (const auto& c : std::vector<Length>{{"", false},
                                             {"a", false},
                                             {"ab", true},
                                             {std::string(19, 'x'), true},
                                             {std::string(20, 'x'), false},
                                             {"六个汉字名字", true},
                                             {"七个汉字的名字", false}}) {
        EXPECT_EQ(RoleModel::checkStrLengthLimit(c.text, 2, 20), c.ok) << c.text;
    }
}

}  // namespace
}  // namespace logintest
