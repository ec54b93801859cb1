// What the parts of resourceHelper share among themselves; not for callers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/ResourceHelper.h"

namespace resourceHelper::detail {

// The next request serial (the first is 1).
LoadHandle nextSerial();

// The resources of a group, or nothing when there is no such group.
std::optional<std::vector<std::string>> findGroup(std::string_view group);

// Cancels an unpacking by handle; false when none has that handle.
bool cancelUnpack(LoadHandle handle);

// Drop every pending request of their part (as at program start).
void resetLoads();
void resetDownloads();

}  // namespace resourceHelper::detail
