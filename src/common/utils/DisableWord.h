// The forbidden-word check of names and texts that players choose (role
// names first of all), over the table res/data/config/common/disableWord.json
// (read on first use):
//   { "words": ["..."] }
//
// Matching: a text holds a forbidden word when the word appears anywhere in
// it; Latin letters A to Z match either case, everything else byte for byte.
// Empty entries and entries that are not texts are skipped (logged once).
//
// Game thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// True when the text holds a word of the forbidden-word list. A table that
// cannot be read is logged once and forbids nothing.
bool CheckIsDisableWord(std::string_view text);

namespace disableWord {

inline constexpr const char* kTableFile = "res/data/config/common/disableWord.json";

// The words of the table, as read (empty when it cannot be read).
const std::vector<std::string>& words();
// Forgets the table read: the next check reads it again.
void reset();

}  // namespace disableWord
