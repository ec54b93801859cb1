// Known faults the window check finds in the shipped windows, each a fault
// to fix (in the window's layout script or its class), listed so that the
// check can run green meanwhile. The check fails on a finding that is not
// listed and on a listed one it no longer finds: the list only shrinks.
// Add nothing to it.
#pragma once

#include <array>

namespace wincheck {

struct KnownFinding {
    const char* window;
    const char* widget;
    const char* rule;
};

inline constexpr KnownFinding kKnownWindowFindings[] = {
    {"FestivalBoxTipsWin", "close_btn", "frame"},
    {"GodEquipHallWin", "desc", "contrast"},
    {"GodEquipHallWin", "name", "contrast"},
    {"LimitFanFanWin", "(unnamed)", "contrast"},
    {"QiqiubaopoWin", "bagSlot", "overlap"},
    {"chatWin", "(unnamed)", "contrast"},
    {"chatWin", "世界", "overlap"},
    {"chatWin", "主播", "overlap"},
    {"chatWin", "仙宗", "overlap"},
    {"chatWin", "私聊", "overlap"},
    {"chatWin", "系统", "overlap"},
    {"chatWin", "队伍", "overlap"},
    {"chatWin", "阵营", "overlap"},
    {"chatWin", "黑名单", "overlap"},
    {"fuliWin", "Text_active_0", "inside"},
    {"fuliWin", "Text_active_0", "overlap"},
    {"fuliWin", "bagSlot", "overlap"},
    {"jingjieWin", "name", "contrast"},
    {"liudaolunhuiWin", "Text_name", "contrast"},
    {"mainWin", "(unnamed)", "inside"},
    {"mainWin", "(unnamed)", "overlap"},
    {"mainWin", "Change_btn", "size"},
    {"mainWin", "btnMenusHide", "size"},
    {"mainWin", "userHead", "overlap"},
    {"menuItemWin", "bagBtn", "frame"},
    {"menuItemWin", "duanzaoBtn", "frame"},
    {"menuItemWin", "expBtn", "frame"},
    {"menuItemWin", "fabaoBtn", "frame"},
    {"menuItemWin", "guildBtn", "frame"},
    {"menuItemWin", "skillBtn", "frame"},
    {"menuItemWin", "suitBtn", "frame"},
    {"menuItemWin", "titleBtn", "frame"},
    {"menuItemWin", "tujianBtn", "frame"},
    {"menuItemWin", "xiuweiBtn", "frame"},
    {"skillTips", "Text_upgrade", "contrast"},
    {"skillWin", "txt_1", "contrast"},
};

}  // namespace wincheck
