// Client strings looked up by number, and the language's whole text tables.
//
// The numbered strings come in blocks of 500 ids: block K holds the ids
// (K - 1) * 500 + 1 to K * 500 and is the table FileMap names for K, a JSON
// object (id -> text) in res/lang/cn/<table>.json. A block is read the first
// time one of its ids is asked for and kept for the rest of the run.
// Only the Chinese language ("CN") has tables. Game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of client string `id` (1 to 5500); nothing when its block has no
// text for it. An id outside every block is logged and gives nothing.
std::optional<std::string> STRING(int id);

// The block map: block number -> table name.
class FileMap {
public:
    FileMap() = delete;

    static constexpr int kBlockSize = 500;
    static constexpr int kBlockCount = 11;

    // The block of an id: the smallest whole number not below id / 500
    // (500 is in block 1, 501 in block 2); 0 for an id below 1.
    static int blockOf(int id);
    // The table of block K ("login" for 1 ... "task" for 11); nothing for a
    // block outside 1 to 11.
    static std::optional<std::string_view> tableOf(int block);
};

// The language's whole tables, indexed by number: login refusal texts and
// other game notices (LangGameString), and model notices (LangModelString).
std::optional<std::string> LangGameString(int id);
std::optional<std::string> LangModelString(int id);

class ClientStrings {
public:
    ClientStrings() = delete;

    // The configured language; an empty value counts as "CN". Only "CN" has
    // text tables ("TW", "EN" and any other value load none). Start-up calls
    // this once with the configuration's language; a change forgets every
    // table read so far.
    static void setLanguage(std::string_view language);
    static const std::string& language();
    static bool hasTables();

    // Forgets every table read so far (tests, a change of language).
    static void clearCache();
    // How many tables have been read from disk so far.
    static int tableLoads();
};
