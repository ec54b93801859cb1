// Handlers of the feature models whose message handling is not written yet:
// each registered pair keeps its place in the handler table (the first
// registration wins) and its handler only notes, through the silenced print,
// that the message arrived. A feature that takes over a pair replaces the
// handler inside the same registration method, so the order of registration
// stays as it is.
#pragma once

#include <initializer_list>
#include <string_view>

// Registers (sysId, subId) for every sub id of the list, each with a handler
// that prints "<owner> received (sysId, subId)" and does nothing else.
void registerArrivals(std::string_view owner, int sysId, std::initializer_list<int> subIds);

// The note of such a handler: prints "<owner> received (sysId, subId)".
void noteArrival(std::string_view owner, int sysId, int subId);
