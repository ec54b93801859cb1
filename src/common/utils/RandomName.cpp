/*
 * Builds a random name by drawing entries from lists that are loaded once into a shared state. The
 * state also holds the replaceable source of fractions, through which both the choice of form and
 * the choice of characters go. Access to the lists goes through lists(), which loads them when
 * needed, so no separate set-up call is required.
 */
#include "common/utils/RandomName.h"

#include <utf8.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "native/json/JsonFull.h"

namespace {

struct State {
    bool loaded = false;
    randomName::Lists lists;
    std::function<double()> source;
};

State& state() {
    static State s;
    return s;
}

// The addition is done in double because RAND_MAX + 1 can overflow an int; the larger divisor
// keeps the result below 1.
double defaultFraction() {
    return static_cast<double>(std::rand()) / (static_cast<double>(RAND_MAX) + 1.0);
}

double fraction() {
    const auto& source = state().source;
    const double r = source ? source() : defaultFraction();
    // A source that strays out of [0, 1) must not pick past the list.
    if (!(r >= 0.0)) return 0.0;
    // The largest double below 1, so an answer of 1 or more picks the last entry.
    if (r >= 1.0) return std::nextafter(1.0, 0.0);
    return r;
}

// Any entry of the list with equal chance.
const std::string& draw(const std::vector<std::string>& list) {
    // With 4 entries a fraction of 0.6 gives 2.4, hence index 2. The list must not be empty, or
    // size() - 1 below would wrap around; getRandomName checks this before it draws.
    auto index = static_cast<std::size_t>(std::floor(fraction() * static_cast<double>(list.size())));
    if (index >= list.size()) index = list.size() - 1;
    return list[index];
}

// Validity is tested before counting because utf8::distance throws on malformed text. The count is
// of code points, so a letter followed by a combining mark is refused.
bool isOneCharacter(const std::string& text) {
    return !text.empty() && utf8::is_valid(text.begin(), text.end()) && utf8::distance(text.begin(), text.end()) == 1;
}

std::vector<std::string> readList(const native::Json& table, const char* key) {
    std::vector<std::string> list;
    auto it = table.find(key);
    if (it == table.end() || !it->is_array()) {
        Log::logError("randomName:", randomName::kTableFile, "has no list", key);
        return list;
    }
    for (const auto& entry : *it) {
        if (!entry.is_string() || !isOneCharacter(entry.get<std::string>())) {
            Log::logError("randomName: an entry of", key, "is not one character; skipped");
            continue;
        }
        list.push_back(entry.get<std::string>());
    }
    return list;
}

void load() {
    auto& s = state();
    if (s.loaded) return;
    // Set before the read, so a failed read is logged once and not repeated on each call; reset()
    // allows another try.
    s.loaded = true;
    auto path = ResourcePaths::resolve(randomName::kTableFile);
    std::string error;
    auto table = path ? native::readJsonFile(path->string(), &error) : std::nullopt;
    if (!table || !table->is_object()) {
        Log::logError("randomName: cannot read", randomName::kTableFile, error);
        return;
    }
    s.lists.male = readList(*table, "male");
    s.lists.female = readList(*table, "female");
    s.lists.separators = readList(*table, "separators");
}

}  // namespace

std::string getRandomName(int sex) {
    const auto& lists = randomName::lists();
    const auto& characters = sex == 1 ? lists.female : lists.male;
    if (characters.empty()) {
        Log::logError("getRandomName: no characters to draw from for sex", sex);
        return {};
    }
    std::string name;
    // Maps the fraction to 1, 2 or 3: 0.5 gives floor(1.5) + 1 = 2. Only form 1 makes the short
    // name.
    const int form = static_cast<int>(std::floor(fraction() * 3.0)) + 1;
    if (form == 1) {
        // The fraction is drawn before the separator list is checked, so form 1 uses it up even
        // when that list is empty; a scripted source must supply it.
        if (fraction() <= 0.05 && !lists.separators.empty()) {
            name = draw(characters);
            name += draw(lists.separators);
            name += draw(characters);
        } else {
            name = draw(characters);
            name += draw(characters);
        }
    } else {
        name = draw(characters);
        name += draw(characters);
        name += draw(characters);
    }
    Log::print("getRandomName", sex, name);
    return name;
}

namespace randomName {

const Lists& lists() {
    load();
    return state().lists;
}

void setRandomSource(std::function<double()> source) {
    state().source = std::move(source);
}

void reset() {
    state() = State{};
}

}  // namespace randomName
