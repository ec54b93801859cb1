// The hero's feature-open words in the development world and the GM line
// that changes one bit of them.
//
// "@sysopen <id> <0|1>" clears or sets the bit of feature id 0 to 63 (ids
// below 32 in the low word systemOpenL, the others in the high word
// systemOpenH, bit id - 32) and sends the changed word as a hero property
// list (0, 7). A role's words start with the features its level opens (a
// new role: those of level 1) and are kept per role; the hero's entry
// carries them.
//
// As a game server does, a hero reaching a feature's opening level (the
// feature table kFeatureTableFile, rows without an opening server day) gets
// its bit set; a level change never closes a feature.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

inline constexpr const char* kFeatureTableFile = "res/data/config/main/sysopenConf.json";

class DevFeatures {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    // "@sysopen": the changed word, or a usage line without frames for a
    // bad id or flag; nothing when the line is another feature's.
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId);
    // The role is now at `level`: the words that gained a feature, each as
    // a hero property list (none when nothing opened).
    std::vector<native::Frame> levelReached(std::int32_t roleId, int level);
    // The role's words (low, high), those of its level the first time.
    std::pair<std::uint32_t, std::uint32_t> words(std::int32_t roleId, int level);
    // The role's words as a saved world had them.
    void restore(std::int32_t roleId, std::uint32_t low, std::uint32_t high) { words_[roleId] = Words{low, high}; }
    // The features 0 to 63 open at `level` by the feature table.
    static std::vector<int> openAtLevel(int level);
    // The level at which the feature table opens feature `id` (any id);
    // nothing for a feature the table does not hold.
    static std::optional<int> openLevel(int id);

    // (0, 7) with one row of the hero table, unnumbered.
    static native::Frame heroRow(std::string_view field, std::int64_t value);
    // A whole decimal number (an optional leading '-'); nothing for anything else.
    static std::optional<std::int64_t> number(const std::string& word);

private:
    struct Words {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
    };
    Words& wordsOf(std::int32_t roleId, int level = 1);
    std::map<std::int32_t, Words> words_;
};

}  // namespace devserver
