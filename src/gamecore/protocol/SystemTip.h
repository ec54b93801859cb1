// The system tips of the server, (9, 2) to the client: a uint8 level, the
// int32 tip id, then one value per argument letter of the tip's row in
// TipMsg ("s" a string, "d" an int32, any other letter reads nothing). The
// reader formats the row's template with the values (TemplateFormat.h) and
// hands the handler the level, the tip id and the finished text. A tip id
// without a row gives kTipNotFound and reads nothing more. A template that
// does not fit the values fails that message under the dispatcher's guard.
// The catalogue module of system 9 installs the reader.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/utils/Value.h"
#include "gamecore/protocol/ProtocolRow.h"

namespace native {
class NetPacket;
}

inline constexpr std::string_view kTipNotFound = "在库中找不到该提示";

// The elements of `list` from position `start` on (positions from 1), up to
// the first nil; nothing when `start` holds no value (or is 0).
std::vector<Value> getArgs(const std::vector<Value>& list, std::size_t start = 1);

// The text-template reader of (9, 2): {level, tip id, text}.
std::vector<Value> readSystemTip(const ProtocolRow& row, native::NetPacket& pack);
