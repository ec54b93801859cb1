// Reading shipped JSON tables for the config accessors. Only accessor
// sources include this header: it brings in the JSON library.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace configjson {

// The parsed file below the resource root, when it exists and holds a JSON
// object. A missing, unreadable or broken file is logged with `who` and
// gives nothing.
std::optional<nlohmann::json> readObject(std::string_view relative, std::string_view who);

// A decimal key ("360"), nothing for anything else ("a", "1x", "").
std::optional<int> intKey(const std::string& key);

// Typed fields of a JSON object; nothing when absent or of another kind.
std::optional<int> getInt(const nlohmann::json& object, const char* key);
std::optional<double> getNumber(const nlohmann::json& object, const char* key);
std::optional<std::string> getString(const nlohmann::json& object, const char* key);
std::optional<bool> getBool(const nlohmann::json& object, const char* key);

}  // namespace configjson
