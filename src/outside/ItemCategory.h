// ItemCategory lies outside the client: the kinds of item the bag tells
// apart. The quick-use prompts need only `Equip`.
#pragma once

enum class ItemCategory {
    Item = 0,
    Equip = 1,
};
