/*
 * Tests whether a text contains a word of a table, ignoring the case of ASCII letters. The table
 * is read on the first check, folded to lower case and kept until reset, so a check folds only its
 * own text.
 */
#include "common/utils/DisableWord.h"

#include <algorithm>
#include <optional>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "native/json/JsonFull.h"

namespace {

struct State {
    std::optional<std::vector<std::string>> words;
};

State& state() {
    static State s;
    return s;
}

// Bytes outside A to Z pass unchanged, which leaves multi-byte UTF-8 characters whole.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string folded(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

std::vector<std::string> readTable() {
    std::vector<std::string> words;
    auto path = ResourcePaths::resolve(disableWord::kTableFile);
    std::string error;
    auto table = path ? native::readJsonFile(path->string(), &error) : std::nullopt;
    if (!table || !table->is_object()) {
        Log::logError("CheckIsDisableWord: cannot read", disableWord::kTableFile, error);
        return words;
    }
    auto it = table->find("words");
    if (it == table->end() || !it->is_array()) {
        Log::logError("CheckIsDisableWord:", disableWord::kTableFile, "has no list \"words\"");
        return words;
    }
    int skipped = 0;
    for (const auto& entry : *it) {
        // An empty word must not get in: find would report it at position 0 of every text, and
        // every check would return true.
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            ++skipped;
            continue;
        }
        words.push_back(folded(entry.get<std::string>()));
    }
    if (skipped > 0) Log::logWarn("CheckIsDisableWord:", skipped, "entries of the word list are not words; skipped");
    return words;
}

}  // namespace

bool CheckIsDisableWord(std::string_view text) {
    const std::string haystack = folded(text);
    for (const std::string& word : disableWord::words()) {
        // Matches inside longer words too: the word "abc" is found in "xABCx".
        if (haystack.find(word) != std::string::npos) return true;
    }
    return false;
}

namespace disableWord {

const std::vector<std::string>& words() {
    auto& s = state();
    // A failed read is stored as an empty list, so it is logged once and not repeated before
    // reset.
    if (!s.words) s.words = readTable();
    return *s.words;
}

// Destroys the list, so a reference obtained from words() must not be used afterwards.
void reset() {
    state() = State{};
}

}  // namespace disableWord
