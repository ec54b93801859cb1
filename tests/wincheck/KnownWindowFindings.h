// Known faults the window check finds in the shipped windows, each a fault
// to fix (in the window's layout script, its class or its picture), listed
// so that the check can run green meanwhile. The check fails on a finding
// that is not listed; the sweep of every registered window (WindowCheck)
// also fails on a listed one of its own it no longer finds: the list only
// shrinks. Add nothing to it.
#pragma once

#include <array>
#include <cstdlib>

namespace wincheck {

struct KnownFinding {
    const char* window;
    const char* widget;
    const char* rule;
    // Where the check finds it: empty for the sweep of every registered
    // window, else the sweep that meets it (a hero's level, a screen's
    // shape), whose windows come with the data a player's road gives them.
    const char* sweep = "";
};

// WINCHECK_ALL_FINDINGS=1 takes no finding as known: the check then names
// every finding it makes (to see which listed ones it still makes).
inline bool allFindingsWanted() { return std::getenv("WINCHECK_ALL_FINDINGS") != nullptr; }

inline constexpr auto kKnownWindowFindings = std::to_array<KnownFinding>({
    // Stand-in pictures to draw as art (flat discs and plain fills).
    {"activityHallWin", "Image_tile", "picture", "2520x1080"},
    {"AncientWin", "fightImage_1", "picture"},
    {"AncientWin", "skillIcon", "picture", "level 1"},
    {"chatWin", "(unnamed) in head", "picture", "2520x1080"},
    {"fabaoWin", "itemIcon", "picture", "2520x1080"},
    {"fengyinyaoshouWin", "rankMedal", "picture"},
    {"GodEquipHallWin", "Image_quality1", "picture", "level 150"},
    {"GodEquipHallWin", "Image_quality2", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg1", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg2", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg3", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg4", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg5", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg6", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg7", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg8", "picture", "level 150"},
    {"GodEquipHallWin", "Image_seg9", "picture", "level 150"},
    {"GossipCardItemTip", "image_bagua_bg", "picture"},
    {"GossipCardShowTip", "image_bagua_bg", "picture"},
    {"GossipCardWin", "skill_Icon_1", "picture"},
    {"GossipCardWin", "skill_Icon_2", "picture"},
    {"GossipCardWin", "skill_Icon_3", "picture"},
    {"HolySpiritTrainWin", "image_star_1", "picture"},
    {"HolySpiritTrainWin", "image_star_2", "picture"},
    {"HolySpiritTrainWin", "image_star_3", "picture"},
    {"HolySpiritTrainWin", "image_star_4", "picture"},
    {"HolySpiritTrainWin", "image_star_5", "picture"},
    {"HolySpiritTrainWin", "image_star_6", "picture"},
    {"HolySpiritTrainWin", "image_star_7", "picture"},
    {"HolySpiritWin", "btn_skill_1", "picture", "level 150"},
    {"HolySpiritWin", "btn_skill_2", "picture", "level 150"},
    {"HolySpiritWin", "btn_skill_3", "picture", "level 150"},
    {"KillSnowBossWin", "rank_1", "picture"},
    {"KillSnowBossWin", "rank_2", "picture"},
    {"KillSnowBossWin", "rank_3", "picture"},
    {"LimitmachineWin", "skillBg", "picture"},
    {"LingBaoWin", "Button_skill", "picture"},
    {"luandouRankWin", "Image_rank", "picture", "level 1"},
    {"QiuwangzhengbaWin", "rankImg", "picture", "level 1"},
    {"RankLayer", "Image_rank", "picture", "level 1"},
    {"RobeRedEnvelopeWin", "btn_open", "picture"},
    {"sanjieRankWin", "rankNum", "picture", "level 1"},
    {"sanjieWin", "box_bg_1", "picture"},
    {"sanjieWin", "box_bg_2", "picture"},
    {"sanjieWin", "box_bg_3", "picture"},
    {"sanjieWin", "box_bg_4", "picture"},
    {"sanjieWin", "box_bg_5", "picture"},
    {"sanjieWin", "leaderFlag", "picture", "level 1"},
    {"ShenBianHall", "icon", "picture"},
    {"ShenLuoWin", "Image_point1", "picture"},
    {"ShenLuoWin", "Image_point2", "picture"},
    {"ShenLuoWin", "Image_point3", "picture"},
    {"ShenLuoWin", "Image_point4", "picture"},
    {"ShenLuoWin", "Image_point5", "picture"},
    {"ShenLuoWin", "Image_point6", "picture"},
    {"ShenLuoWin", "Image_point7", "picture"},
    {"ShenLuoWin", "Image_point8", "picture"},
    {"ShenXuSkillTips", "Image_skillIcon", "picture"},
    {"SnowmanActivityWin", "rank_img", "picture", "level 1"},
    // Captions that do not stand out from their buttons' faces.
    // Controls another widget of the window takes the touch of.
    // Controls under a picture drawn over them.
    // List rows a child keeps a tap from.
    // Error lines written while the window opens.
    {"guaJiWin", "(log)", "log"},
    {"LimitmachineWin", "(log)", "log"},
    {"openServerWin", "(log)", "log"},
    {"ProtectPayWin", "(log)", "log"},
});

}  // namespace wincheck
