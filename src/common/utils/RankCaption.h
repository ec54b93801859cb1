// The captions of rank ranges that the reward tiers of the ranking events
// show. Two kinds of bounds travel on the wire: a lower bound that is
// exclusive (the tier covers ranks min + 1 to max) and a pair of inclusive
// bounds (first to last).
#pragma once

#include <string>
#include <string_view>

namespace RankCaption {

// Ranks min + 1 to max: "第%d名" with max when min + 1 = max, else
// "第%d~%d名" with min + 1 and max.
std::string exclusiveLow(int min, int max);

// Ranks first to last, both included: "第%d名" when they are equal, else
// "第%d-%d名"; `suffix` follows the closing "名" ("奖励" gives "第%d-%d名奖励").
std::string inclusive(int first, int last, std::string_view suffix = {});

}  // namespace RankCaption
