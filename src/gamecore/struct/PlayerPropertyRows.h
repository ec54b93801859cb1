// The wire order of the player properties: the one definition of the rows
// that the hero message (0, 3) carries without indices and that the property
// lists (0, 6) and (0, 7) number from 0. The client pairs each row with its
// setter (Avatar::PLAYER_PROPERTYS, PlayerAvatar::PLAYER_AVATAR_PROPERTYS);
// the development server walks the same rows to write its hero message, so
// the two can never disagree on an order or a width.
//
// Each row is X(field, wire type, setter):
//   field      the name a change is reported under (the key of the hero
//              property event's change map);
//   wire type  int (int32), uint (uint32), float (32-bit floating point) or
//              double (64 bits, read as an unsigned 64-bit integer);
//   setter     the member of the figure that takes the value (for the
//              hero's own rows, of the part of the hero that keeps it).
// Row n is the server's property index n - 1. New rows go before the last
// one: the transformation id always ends a table.
//
// No client dependency: this header is plain data.
#pragma once

#include <cstddef>
#include <string_view>

// The properties every player has, in the order of the first 21 rows of the
// entity table (except that the id is unsigned here).
#define PLAYER_COMMON_PROPERTY_ROWS(X)             \
    X(id, uint, setID)                             \
    X(x, int, setMapX)                             \
    X(y, int, setMapY)                             \
    X(modelId, int, setModelID)                    \
    X(iconId, int, setIconID)                      \
    X(dir, int, setDir)                            \
    X(level, int, setLevel)                        \
    X(hp, int, setHp)                              \
    X(moveSpeed, int, setMoveSpeed)                \
    X(maxHp, int, setMaxHp)                        \
    X(attack, int, setAttack)                      \
    X(defence, int, setDefence)                    \
    X(criticalStrikesRate, int, setCriticalStrikesRate) \
    X(dodgeRate, int, setDodgeRate)                \
    X(sunderArmorRate, int, setSunderArmorRate)    \
    X(attackAppend, int, setAttackAppend)          \
    X(hpRenew, int, setHpRenew)                    \
    X(attackSpeed, int, setAttackSpeed)            \
    X(hit, int, setHit)                            \
    X(tenacity, int, setTenacity)                  \
    X(attackReduction, int, setAttackReduction)

// Looks, identity and the name-colour fields, shared by both tables after
// the common rows.
#define PLAYER_LOOK_PROPERTY_ROWS(X)               \
    X(status, uint, setState)                      \
    X(sex, int, setSex)                            \
    X(job, int, setJob)                            \
    X(vip, int, setVIP)                            \
    X(fightValue, double, setFightValue)           \
    X(weaponModelId, int, setWeaponModelId)        \
    X(wingModelId, int, setWingModelId)            \
    X(mountModelId, int, setMountModelId)          \
    X(faqiModelId, int, setFaqiModelId)            \
    X(fabaoModelId, int, setFabaoModelID)          \
    X(lingqiId, int, setLingqiId)                  \
    X(jianqiaoModelId, int, setJianqiaoModelId)    \
    X(zhanqiModelId, int, setZhanqiModelID)        \
    X(iconFrameId, int, setIconFrameId)            \
    X(bubbleId, int, setBubbleId)                  \
    X(headTitle, int, setHeadTitle)                \
    X(jingjie, int, setJingjie)                    \
    X(guildId, double, setGuildId)                 \
    X(guildCamp, int, setGuildCamp)                \
    X(campVocation, int, setCampVocation)          \
    X(zhuanshengLevel, int, setZhuanshengLevel)    \
    X(pkMode, int, setPKMode)                      \
    X(teamId, double, setTeamId)                   \
    X(fubenCamp, int, setFubenCamp)                \
    X(baoJiFixedDamageAdd, int, setBaoJiFixedDamageAdd) \
    X(fixedDamageDec, int, setFixedDamageDec)

// Other players and mirrors.
#define PLAYER_PROPERTY_ROWS(X)      \
    PLAYER_COMMON_PROPERTY_ROWS(X)   \
    PLAYER_LOOK_PROPERTY_ROWS(X)     \
    X(zhouYinModel, int, setZhouYinModelId) \
    X(transformId, int, setTransformId)

// The hero: every property of another player, then its own.
#define PLAYER_AVATAR_PROPERTY_ROWS(X)                             \
    PLAYER_COMMON_PROPERTY_ROWS(X)                                 \
    PLAYER_LOOK_PROPERTY_ROWS(X)                                   \
    X(hunRenDamage, int, setHunRenDamage)                          \
    X(lingDunDamage, int, setLingDunDamage)                        \
    X(hpStore, uint, reserves().setHpStore)                        \
    X(mpStore, uint, reserves().setMpStore)                        \
    X(expL, uint, experience().setExpL)                            \
    X(expH, uint, experience().setExpH)                            \
    X(maxExpL, uint, experience().setMaxExpL)                      \
    X(maxExpH, uint, experience().setMaxExpH)                      \
    X(bagVolumn, int, cells().setBagVolumn)                        \
    X(storeVolumn, int, cells().setStoreVolumn)                    \
    X(bindCoin, uint, purse().setBindCoin)                         \
    X(noBindCoin, uint, purse().setNoBindCoin)                     \
    X(bindYuanBao, uint, purse().setBindYuanBao)                   \
    X(noBindYuanBao, uint, purse().setNoBindYuanBao)               \
    X(renown, uint, purse().setRenown)                             \
    X(zhanGong, uint, purse().setZhanGong)                         \
    X(honor, uint, purse().setHonor)                               \
    X(glory, uint, purse().setGlory)                               \
    X(jingPo, uint, setjingPo)                                     \
    X(liLian, uint, purse().setLiLian)                             \
    X(guildExp, uint, purse().setGuildExp)                         \
    X(systemOpenL, uint, openWords().setSystemOpenL)               \
    X(systemOpenH, uint, openWords().setSystemOpenH)               \
    X(angerValue, int, reserves().setAngerValue)                   \
    X(hunli, uint, reserves().setHunli)                            \
    X(lingQiPoint, uint, reserves().setLingQiPoint)                \
    X(skillPoint, int, reserves().setSkillPoint)                   \
    X(shengbingFight, double, reserves().setShengBingFight)        \
    X(bingCoinPower, int, reserves().setbingCoinPower)             \
    X(fashionEffect, uint, reserves().setFashionEffect)            \
    X(footEffect, int, reserves().setFootEffect)                   \
    X(jingyanlunModel, int, reserves().setjingyanlunModel)         \
    X(bagGridCount_equip, int, cells().setBagGridCountEquip)       \
    X(bagGridCount_Upset, int, cells().setBagGridCountUpStep)      \
    X(bagGridCount_Mater, int, cells().setBagGridCountMater)       \
    X(bagGridCount_Resevs, int, cells().setBagGridCountResevs)     \
    X(storeGridCount_equip, int, cells().setStoreGridCountEquip)   \
    X(storeGridCount_Upset, int, cells().setStoreGridCountUpStep)  \
    X(storeGridCount_Mater, int, cells().setStoreGridCountMater)   \
    X(storeGridCount_Resevs, int, cells().setStoreGridCountResevs) \
    X(campScore, uint, setCampScore)                               \
    X(transformId, int, setTransformId)

namespace playerprops {

// A row without its setter: what a writer of the messages needs.
struct Row {
    std::string_view field;
    std::string_view wire;
};

#define PLAYERPROPS_PLAIN_ROW(field, wire, setter) Row{#field, #wire},
inline constexpr Row kPlayerRows[] = {PLAYER_PROPERTY_ROWS(PLAYERPROPS_PLAIN_ROW)};
inline constexpr Row kHeroRows[] = {PLAYER_AVATAR_PROPERTY_ROWS(PLAYERPROPS_PLAIN_ROW)};
#undef PLAYERPROPS_PLAIN_ROW

// The row number (from 1) of a field in a table; 0 when it has none.
template <std::size_t N>
constexpr int rowOf(const Row (&rows)[N], std::string_view field) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].field == field) return static_cast<int>(i + 1);
    }
    return 0;
}

}  // namespace playerprops
