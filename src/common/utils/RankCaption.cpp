/*
 * A range of one rank shows a single number; otherwise exclusiveLow(3, 10) gives "第4~10名" and
 * inclusive(4, 10) gives "第4-10名".
 */
#include "common/utils/RankCaption.h"

#include <fmt/format.h>

namespace RankCaption {

std::string exclusiveLow(int min, int max) {
    if (min + 1 == max) return fmt::format("第{}名", max);
    return fmt::format("第{}~{}名", min + 1, max);
}

std::string inclusive(int first, int last, std::string_view suffix) {
    if (first == last) return fmt::format("第{}名{}", first, suffix);
    return fmt::format("第{}-{}名{}", first, last, suffix);
}

}  // namespace RankCaption
