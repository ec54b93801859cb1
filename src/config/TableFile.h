// Reading of the shipped data tables (res/data/config/...): one JSON object
// (or list) per file, parsed as data, and the small checked conversions the table
// accessors share. Only the accessors' sources include this header: it
// brings in the JSON library.
//
// Every failure is logged after the owner's tag ("MonsterConfig:") and answered with nothing;
// callers keep their defaults.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "config/AttributeType.h"

namespace tablefile {

// The file's top-level JSON object, or nothing (logged) when the file is
// missing, unreadable or not an object. `relative` is a path below the
// resource root ("res/data/config/npc/NpcConfig.json").
std::optional<nlohmann::json> readObject(std::string_view relative, std::string_view owner);
// The same for a file whose top level is a JSON list of rows.
std::optional<nlohmann::json> readList(std::string_view relative, std::string_view owner);

// A row key ("1001") as a number; nothing for anything but plain decimal digits
// with an optional leading '-'.
std::optional<int> parseKey(std::string_view key);

// Typed members of a row object; nothing when absent or of another kind.
std::optional<std::int64_t> integer(const nlohmann::json& row, std::string_view key);
// A whole number that fits an int.
std::optional<int> int32(const nlohmann::json& row, std::string_view key);
std::optional<double> number(const nlohmann::json& row, std::string_view key);
std::optional<std::string> text(const nlohmann::json& row, std::string_view key);
// true/false, or a number (0 false, anything else true) as the tables write flags.
std::optional<bool> flag(const nlohmann::json& row, std::string_view key);

// An attribute list member ([{"type", "value"}...]): entries without a whole
// type are left out, a missing value reads 0; empty when the member is absent
// or not a list.
AttributeList attributes(const nlohmann::json& row, std::string_view key);

// An award list member ([{"type", "id", "count", "bind"}...]): entries that
// are not objects are left out, a missing number reads 0; empty when the
// member is absent or not a list.
std::vector<AwardRecord> awards(const nlohmann::json& row, std::string_view key);

}  // namespace tablefile
