// Random role names for the role-creation window: two characters, three
// characters, or a character, a separator symbol and a character, drawn from
// the lists of the table res/data/config/common/randomName.json (read on
// first use):
//   { "male": ["..."], "female": ["..."], "separators": ["..."] }
// Each entry is one character; an entry listed twice is drawn twice as often.
//
// Game thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Sex 1 draws from the female list, any other value (0 male, -1 before a sex
// is chosen) from the male list. One name in three has two characters (one
// in twenty of those has a separator between them), the others three. Empty,
// with a logged error, when the table cannot be read.
std::string getRandomName(int sex);

namespace randomName {

inline constexpr const char* kTableFile = "res/data/config/common/randomName.json";

// The lists of the table (empty when it cannot be read).
struct Lists {
    std::vector<std::string> male;
    std::vector<std::string> female;
    std::vector<std::string> separators;
};
const Lists& lists();

// The source of random fractions in [0, 1); by default the C library's
// generator, which start-up and the login window seed from the clock. An
// empty function restores the default.
void setRandomSource(std::function<double()> source);
// Forgets the table read and the source set: as at start.
void reset();

}  // namespace randomName
