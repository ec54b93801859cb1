// Feature ids: ids 0 to 63 open by the feature bits the server sends in the
// hero's properties, ids of 150 and above open at a configured level. Only
// the ids the client reads so far are listed; the others come with the
// feature gating.
#pragma once

struct SystemIDS {
    static constexpr int siMount = 6;
    static constexpr int siZunBao = 10;
    static constexpr int siXianlun = 16;
    static constexpr int siFuliHall = 20;
    static constexpr int siXianQiPu = 32;
    static constexpr int siShouchong = 171;
    static constexpr int isOpenServer = 175;
    static constexpr int isTouzi = 177;
    static constexpr int siSnowMan = 232;
    static constexpr int siHolySpirit = 233;
    static constexpr int siGopSpell = 234;
};
