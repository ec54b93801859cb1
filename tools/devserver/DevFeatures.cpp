/*
 * Holds two 32-bit words of feature bits per role and turns changes to them into hero property
 * frames. Every path reaches a role's words through wordsOf(), which fills them from the feature
 * table at the first use, unless restore() has put saved words there before. After that the GM
 * line sets or clears one bit, and levelReached() adds the bits of a new level. The table is read
 * again at each query, so only the words themselves are kept between calls.
 */
#include "tools/devserver/DevFeatures.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

std::optional<std::int64_t> DevFeatures::number(const std::string& word) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word has to be used up: "12x" stops before its end and is refused, as are an empty
    // word, a leading '+' and a value beyond 64 bits.
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return v;
}

native::Frame DevFeatures::heroRow(std::string_view field, std::int64_t value) {
    const int row = playerprops::rowOf(playerprops::kHeroRows, field);
    native::NetPacket out;
    out.writeByte(1);
    // rowOf() counts from 1, while the table array and the row number sent count from 0, so both
    // use row - 1.
    out.writeByte(static_cast<std::uint8_t>(row - 1));
    writeProperty(out, playerprops::kHeroRows[row - 1].wire, value);
    return unnumbered(0, 7, out);
}

DevFeatures::Words& DevFeatures::wordsOf(std::int32_t roleId, int level) {
    auto it = words_.find(roleId);
    // The level matters only for a role not seen yet; for a known role it is ignored, so a feature
    // closed by the GM line stays closed here.
    if (it != words_.end()) return it->second;
    Words w;
    for (const int id : openAtLevel(level)) {
        std::uint32_t& word = id < 32 ? w.low : w.high;
        // Feature 35, for example, goes to the high word as bit 3, since 35 % 32 is 3.
        word |= std::uint32_t{1} << (id % 32);
    }
    return words_.emplace(roleId, w).first->second;
}

std::pair<std::uint32_t, std::uint32_t> DevFeatures::words(std::int32_t roleId, int level) {
    const Words& w = wordsOf(roleId, level);
    return {w.low, w.high};
}

std::optional<DevFeatures::Answer> DevFeatures::gm(std::string_view line, std::int32_t roleId) {
    std::istringstream in{std::string(line)};
    std::string command, idText, flagText, extra;
    in >> command >> idText >> flagText;
    if (command != "@sysopen") return std::nullopt;
    const auto id = number(idText);
    const auto flag = number(flagText);
    // A fourth word on the line makes it a usage error instead of being ignored. The range check
    // also keeps the shift below within the two words.
    if (!id || *id < 0 || *id > 63 || !flag || (*flag != 0 && *flag != 1) || (in >> extra)) {
        return Answer{{}, "@sysopen needs a feature id 0..63 and 0 or 1"};
    }
    Words& w = wordsOf(roleId);
    std::uint32_t& word = *id < 32 ? w.low : w.high;
    const std::uint32_t bit = std::uint32_t{1} << (*id % 32);
    word = *flag ? (word | bit) : (word & ~bit);
    const char* field = *id < 32 ? "systemOpenL" : "systemOpenH";
    return Answer{{heroRow(field, word)},
                  fmt::format("@sysopen: feature {} {}, {} = {:#x}", *id, *flag ? "opened" : "closed", field, word)};
}

std::vector<int> DevFeatures::openAtLevel(int level) {
    std::vector<int> ids;
    const auto doc = readTable(kFeatureTableFile);
    if (doc.is_discarded() || !doc.is_object()) return ids;
    for (const auto& [key, row] : doc.items()) {
        const auto id = number(key);
        if (!id || *id < 0 || *id > 63 || !row.is_object()) continue;
        const auto openLevel = row.find("OpenLevel");
        if (openLevel == row.end() || !openLevel->is_number_integer() || openLevel->get<int>() > level) continue;
        const auto day = row.find("OpenServerDay");
        // Features tied to a server day are left out whatever the level, as the level alone does
        // not open them.
        if (day != row.end() && day->is_number_integer() && day->get<int>() > 0) continue;
        ids.push_back(static_cast<int>(*id));
    }
    return ids;
}

std::optional<int> DevFeatures::openLevel(int id) {
    const auto doc = readTable(kFeatureTableFile);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto row = doc.find(std::to_string(id));
    if (row == doc.end() || !row->is_object()) return std::nullopt;
    const auto level = row->find("OpenLevel");
    if (level == row->end() || !level->is_number_integer()) return std::nullopt;
    return level->get<int>();
}

std::vector<native::Frame> DevFeatures::levelReached(std::int32_t roleId, int level) {
    Words& w = wordsOf(roleId);
    // w is a reference to the stored words, so the old values must be copied before the loop
    // changes them. A role not seen before starts with the words of level 1, and whatever the new
    // level adds to those is reported.
    const Words before = w;
    for (const int id : openAtLevel(level)) {
        std::uint32_t& word = id < 32 ? w.low : w.high;
        word |= std::uint32_t{1} << (id % 32);
    }
    std::vector<native::Frame> out;
    if (w.low != before.low) out.push_back(heroRow("systemOpenL", w.low));
    if (w.high != before.high) out.push_back(heroRow("systemOpenH", w.high));
    return out;
}

}  // namespace devserver
