// Small text helpers of the login road: the query texts of its HTTP
// requests, the values it reads from the account service's JSON replies and
// whole numbers in text.
//
// Every query value is percent-encoded as a URI component (native::
// percentEncode: everything but the unreserved characters A-Z a-z 0-9 - _ . ~
// becomes %XX); the keys are plain. The usage reports encode their data
// value as a form value instead (native::formEncode: a blank becomes "+").
// Secrets are wiped with native::wipe.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "native/json/Json.h"

namespace loginquery {

// "k1=v1&k2=v2...", the values percent-encoded, in the order given.
class Query {
public:
    Query& add(std::string_view key, std::string_view value);
    Query& add(std::string_view key, std::int64_t value);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A whole decimal number, blanks around it allowed (stringEX::wholeNumber),
// limited to the int range.
std::optional<int> intNumber(std::string_view text);

// ---- values of a JSON object ----
//
// Each takes the object and a key; an object without the key, a null member
// or a value of another kind gives the fallback or nothing.

// A text member; a number member is written as its decimal text.
std::optional<std::string> text(const native::Json& object, const char* key);
// A whole-number member; a text holding a whole number counts.
std::optional<std::int64_t> number(const native::Json& object, const char* key);
// Whether the member is present (and not null).
bool has(const native::Json& object, const char* key);

// "a,b,c" into its pieces in order; an absent or empty text gives none.
std::vector<std::string> splitList(std::string_view text, char separator);
// The pieces joined by the separator.
std::string join(const std::vector<std::string>& pieces, char separator);

}  // namespace loginquery
