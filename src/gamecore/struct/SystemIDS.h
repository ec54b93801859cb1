// Feature ids. Ids 0 to 54 open by the two open words the server sends as
// properties of the hero (id k is bit k of the low word for k below 32, bit
// k - 32 of the high word above); ids 150 to 237 open once the hero's level
// reaches the open level of the feature-open table. No id lies between 55 and
// 149; 45 and 48 are not assigned.
#pragma once

#include <array>

// The ids are plain ints, so the compiler does not tell them from levels or bit numbers. The value
// of an id decides how it opens: below 55 it picks the server's bit, from 150 on it goes by level.
// Renumbering a constant therefore changes what opens the feature, even if each use goes by name.
struct SystemIDS {
    // Opened by the server's bits.
    static constexpr int siGem = 0;
    // Mask 2 in the low word. With a low word of 5 (binary 101), ids 0 and 2 are open and this one
    // is closed.
    static constexpr int siGuildSys = 1;
    static constexpr int siAnger = 2;
    static constexpr int siPractice = 3;
    static constexpr int siFightSys = 4;
    static constexpr int siTongTianTa = 5;
    static constexpr int siMount = 6;
    static constexpr int siWing = 7;
    static constexpr int siPet = 8;
    static constexpr int siShenbing = 9;
    static constexpr int siZunBao = 10;
    static constexpr int siZhanQi = 11;
    static constexpr int siYingJi = 12;
    static constexpr int siXiuwei = 13;
    static constexpr int siJinjie = 14;
    static constexpr int siFashion = 15;
    static constexpr int siXianlun = 16;
    static constexpr int siRankSys = 17;
    static constexpr int siFriend = 18;
    static constexpr int siMarket = 19;
    static constexpr int siFuliHall = 20;
    static constexpr int siCharge = 21;
    static constexpr int siFYYS = 22;
    static constexpr int siKaoHuo = 23;
    static constexpr int siCZWar = 24;
    static constexpr int siTXCF = 25;
    static constexpr int siTujian = 26;
    static constexpr int siXianJie = 27;
    // A few names start with "is" instead of "si", here and among the ids opened by level. They
    // are ids like the rest, not yes/no flags, and a search for names starting with "si" passes
    // them by.
    static constexpr int isQiangHua = 28;
    static constexpr int siKillBoss = 29;
    static constexpr int isXiangQian = 30;
    // The last id of the low word, mask 0x80000000. In a signed 32-bit word this is the sign bit,
    // so a masked result has to be compared with "not equal to 0"; "greater than 0" would miss it.
    static constexpr int siChenghao = 31;
    // The first id of the high word: 32 - 32 gives bit 0, mask 1. The subtraction must come before
    // the shift, since shifting a 32-bit value by 32 is undefined in C++.
    static constexpr int siXianQiPu = 32;
    static constexpr int siTeamFuben = 33;
    static constexpr int siGemFuben = 34;
    static constexpr int siSanjieHuanjing = 35;
    static constexpr int siTongTianlu = 36;
    static constexpr int siJinglian = 37;
    static constexpr int siZhuansheng = 38;
    // Bit 7 of the high word, mask 128. siYuLingPet (43) has its own bit 11, so either can be open
    // while the other is closed.
    static constexpr int siYuLing = 39;
    static constexpr int siLingDun = 40;
    static constexpr int siHunRen = 41;
    static constexpr int siMarry = 42;
    static constexpr int siYuLingPet = 43;
    static constexpr int siGossipCard = 44;
    // 46 - 32 gives bit 14, mask 0x4000. The bit follows from the value and not from the place in
    // this list, so closing the gap before it would tie the feature to another bit.
    static constexpr int siBringUp = 46;
    static constexpr int siZhouYin = 47;
    static constexpr int siFumo = 49;
    static constexpr int siShengqi = 50;
    static constexpr int siJianqiao = 51;
    static constexpr int siAnQi = 52;
    static constexpr int siLingBao = 53;
    // Bit 22 of the high word, mask 0x400000, the highest bit used; bits 23 to 31 would be ids 55
    // to 63, which do not exist.
    static constexpr int siShenBian = 54;
    // Opened by the hero's level.
    static constexpr int siMountFuben = 150;
    // Separate from siPet (8), which waits for a server bit. The bit rule must not be applied from
    // 150 on: 151 - 32 gives 119, far outside a 32-bit word.
    static constexpr int siPetFuben = 151;
    static constexpr int siWingFuben = 152;
    static constexpr int siSbFuben = 153;
    static constexpr int siFaqiFuben = 154;
    static constexpr int siZhanQiFuben = 155;
    static constexpr int siYingjiFuben = 156;
    static constexpr int siExpFuben = 157;
    static constexpr int siLimitGuaji = 158;
    static constexpr int siXMZC = 159;
    static constexpr int siLJLH = 160;
    static constexpr int siAutoGuaji = 161;
    static constexpr int siYWBoss = 162;
    static constexpr int siTGHJ = 163;
    static constexpr int siZXZL = 164;
    static constexpr int siQMLH = 165;
    static constexpr int siQMDB = 166;
    static constexpr int siDLD = 167;
    static constexpr int siCSJJ = 168;
    static constexpr int siVIP = 169;
    static constexpr int siActivity = 170;
    static constexpr int siShouchong = 171;
    static constexpr int siRouine = 172;
    static constexpr int isJuBao = 173;
    static constexpr int isShiLian = 174;
    static constexpr int isOpenServer = 175;
    static constexpr int isRongLian = 176;
    static constexpr int isTouzi = 177;
    static constexpr int siVIPCard = 178;
    static constexpr int siUpQuality = 179;
    static constexpr int siUpStage = 180;
    static constexpr int siJingcai = 181;
    static constexpr int siStore = 182;
    static constexpr int siUpstepFb = 183;
    static constexpr int siOpenServerRank = 184;
    // Lower case follows the prefix here and in sibaguadigong; C++ names are case-sensitive, so
    // they must be spelled just so.
    static constexpr int sifabaoMagic = 185;
    static constexpr int siSkill = 186;
    static constexpr int siZhenmota = 187;
    static constexpr int sibaguadigong = 188;
    static constexpr int siLongku = 189;
    static constexpr int siSwallow = 190;
    static constexpr int siShoulingjingdi = 191;
    static constexpr int siHunDunMiBao = 192;
    static constexpr int siLimitFanFan = 193;
    static constexpr int siMysteryStore = 194;
    static constexpr int siZhiZunLingDun = 195;
    static constexpr int siZhiZunHunRen = 196;
    static constexpr int siGodBigGift = 197;
    static constexpr int siWeeklyTask = 198;
    static constexpr int siHeFuActivity = 199;
    static constexpr int siFestivalActivity = 200;
    static constexpr int siGuoQingActivity = 201;
    static constexpr int siXYDZP = 202;
    static constexpr int siAncient = 203;
    static constexpr int siCriticalDay = 204;
    static constexpr int siMidautumnactHappy = 205;
    static constexpr int siMidautumnactMoon = 206;
    static constexpr int siGaoGuaDengLong = 207;
    static constexpr int siHunRenTeHui = 208;
    // One of three ids with LingDun in the name: siLingDun (40) opens by bit 8 of the high word,
    // siZhiZunLingDun (195) and this one by level.
    static constexpr int siLingDunTeHui = 209;
    static constexpr int siMarryRecord = 210;
    static constexpr int siJuBaoGe = 211;
    static constexpr int siJiguanBaoku = 212;
    static constexpr int siCaiShenJuBao = 213;
    static constexpr int siChongZhiHaoLi = 214;
    static constexpr int siTianChi = 215;
    static constexpr int siZhuLing = 216;
    static constexpr int siCompose = 217;
    static constexpr int siShenJieFengHuo = 218;
    static constexpr int siKuaFuLeiTai = 219;
    static constexpr int siZiNvTeHui = 220;
    static constexpr int siShenWenTeHui = 221;
    static constexpr int siWanmeiqingren = 222;
    static constexpr int siKfBossFuben = 223;
    static constexpr int siBiaobai = 224;
    static constexpr int siShenMO = 225;
    static constexpr int siDragonSoul = 226;
    static constexpr int siGodDevilTreasure = 227;
    static constexpr int siCampVocation = 228;
    static constexpr int siXianMoBattle = 229;
    static constexpr int siRongHun = 230;
    static constexpr int siXuanJing = 231;
    static constexpr int siSnowMan = 232;
    static constexpr int siHolySpirit = 233;
    static constexpr int siGopSpell = 234;
    static constexpr int siHundunCard = 235;
    static constexpr int siShenXu = 236;
    // The highest id. The list below repeats the values as literals: 53 ids up to 54 and 88 from
    // 150 on make its 141 entries. A new id needs both its literal and a larger size there; a
    // literal too many does not compile, but a size too large fills the end with zeros, which read
    // as siGem again.
    static constexpr int siGloves = 237;

    // Every id above, in increasing order.
    static constexpr std::array<int, 141> kAll = {
        0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
        21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,
        42,  43,  44,  46,  47,  49,  50,  51,  52,  53,  54,  150, 151, 152, 153, 154, 155, 156, 157, 158, 159,
        160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180,
        181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201,
        202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222,
        223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237,
    };
};
