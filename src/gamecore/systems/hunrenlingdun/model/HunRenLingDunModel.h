// The soul blade (魂刃, twin kind 1) and spirit shield (灵盾, twin kind 2) model: one body of rules for both
// twins, each driven by its own table (HunRenLingDunConfig). It keeps each twin's last info reply, the red-dot
// kind the server pushed, the twin's red flag and the two change flags of the last reply, and computes from the
// table the stage and quality, attributes, fight value, costs and skills the windows show.
//
// Real grade g (the server's `cur_grade`) is row g of the table; stage floor((g-1)/3)+1 (grade 0 is stage 0,
// not activated); quality index g mod 3 (1 下品, 2 中品, 0 上品). A grade the server sends beyond the table
// picks no row: every row lookup answers its default.
//
// The model has no reset: the red flags and records stay across characters until replaced.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/hunrenlingdun/config/HunRenLingDunConfig.h"

namespace native {
class NetPacket;
}

class HunRenLingDunModel : public ModelSingleton<HunRenLingDunModel> {
public:
    static constexpr int kHunRen = HunRenLingDunConfig::kHunRen;
    static constexpr int kLingDun = HunRenLingDunConfig::kLingDun;
    static constexpr int MAX_QUALITY = 3;
    static constexpr int MAX_STAR_NUM = 6;
    // Operation types of the refine, breakthrough or pill request.
    static constexpr int OPER_CUILIAN = 2;
    static constexpr int OPER_TUPO = 3;
    static constexpr int OPER_LINGDAN = 4;
    // Red-dot kinds the server pushes.
    static constexpr int RED_ACTIVE = 1;

    // The six fields of an info reply; a field the reply has not set reads 0.
    struct BaseInfo {
        std::optional<int> active_state;
        std::optional<int> cur_grade;
        std::optional<int> cur_star_num;
        std::optional<int> cur_progress;
        std::optional<int> used_lingdan_count;
        std::optional<int> req_type;
    };

    // ---- set-up and shared ----
    // Asks for both infos: (17,6), then (17,3).
    void Init();
    // Registers the handlers of (17,1), (17,2), (17,4) and (17,5), in that order.
    void RegisterProtocolCallBack();
    void SetSelectTabIndex(int index) { selectTab_ = index; }
    int GetSelectTabIndex() const { return selectTab_; }
    // "上品" (0), "下品" (1), "中品" (2); empty for another value.
    static std::string GetQualityText(int quality);
    // Stage and quality index of a real grade.
    static std::pair<int, int> ConvertRealGradeToGradeAndQuality(int realGrade);
    static int GetMaxQuality() { return 0; }
    static int GetMaxStarNum() { return MAX_STAR_NUM; }
    // Either twin's red flag.
    bool GetHasRedPoint() const { return twin(kHunRen).hasRed || twin(kLingDun).hasRed; }
    // The twin's name in texts: "魂刃" or "灵盾".
    static const char* TwinName(int kind) { return kind == kLingDun ? "灵盾" : "魂刃"; }

    // ---- one twin's state (kind 1 or 2) ----
    void SetBaseInfo(int kind, const BaseInfo& info) { twin(kind).info = info; }
    const BaseInfo& GetBaseInfo(int kind) const { return twin(kind).info; }
    int GetRealGrade(int kind) const { return twin(kind).info.cur_grade.value_or(0); }
    int GetCurGrade(int kind) const { return ConvertRealGradeToGradeAndQuality(GetRealGrade(kind)).first; }
    int GetCurQuality(int kind) const { return ConvertRealGradeToGradeAndQuality(GetRealGrade(kind)).second; }
    int GetCurStarNum(int kind) const { return twin(kind).info.cur_star_num.value_or(0); }
    int GetCurProgress(int kind) const { return twin(kind).info.cur_progress.value_or(0); }
    int GetUsedLingDanCount(int kind) const { return twin(kind).info.used_lingdan_count.value_or(0); }
    void SetRedPointInfo(int kind, int redKind) { twin(kind).redKind = redKind; }
    int GetRedPointInfo(int kind) const { return twin(kind).redKind; }
    void SetHasRedPoint(int kind, bool on) { twin(kind).hasRed = on; }
    bool GetHasRedPoint(int kind) const { return twin(kind).hasRed; }
    void SetIsGradeUp(int kind, bool on) { twin(kind).gradeUp = on; }
    bool GetIsGradeUp(int kind) const { return twin(kind).gradeUp; }
    void SetIsStarNumUp(int kind, bool on) { twin(kind).starUp = on; }
    bool GetIsStarNumUp(int kind) const { return twin(kind).starUp; }

    // ---- from the twin's table (r the real grade, s the stars) ----
    static int GetRealMaxGrade(int kind);
    static int GetMaxGrade(int kind) { return GetRealMaxGrade(kind) / 3; }
    // The name of stage g (its first row's); "" without that row.
    static std::string GetName(int kind, int stage);
    static std::optional<AttributeList> GetGradeAttr(int kind, int realGrade);
    // Star entry min(stars + 1, 7) of the row.
    static std::optional<AttributeList> GetStarAttr(int kind, int realGrade, int stars);
    AttributeList GetCurTotalAttr(int kind) const;
    long long GetCapability(int kind) const;
    // Can be negative; the window shows a negative gain as 0.
    long long GetNextUpCapability(int kind) const;
    int GetMaxProgress(int kind) const;
    int GetUpStarNeedCount(int kind) const;
    int GetTuPoNeedCount(int kind) const;
    int GetLingDanLimitCount(int kind) const;
    bool GetIsCanActive(int kind) const;
    // Fully raised: the last row, six stars, on a stage's 上品 row.
    bool IsFullyRaised(int kind) const;

    // ---- skills (the skill entry of a row is the first of its list) ----
    struct SkillCfg {
        std::optional<HunRenLingDunConfig::SkillEntry> entry;
        int row = 0;
    };
    // The skill entry of stage g's first row and that row; nothing without the row.
    static std::optional<SkillCfg> GetSkillCfg(int kind, int stage);
    static std::optional<int> GetSkillId(int kind, int stage);
    static int GetSkillActiveGrade(int kind, int skillId);
    int GetSkillCurLevel(int kind, int skillId) const;
    bool GetSkillIsActived(int kind, int skillId) const;
    // Entry current level + 1 of the skill's levels: its effect text.
    std::optional<std::string> GetSkillNextLevelCfg(int kind, int skillId) const;
    static std::optional<int> GetGradeBySkillIdAndLevel(int kind, int skillId, int level);

    // ---- requests ----
    static void RequestActive(int kind);
    static void RequestCuiLianOrTupo(int kind, int operType, int buyType);
    static void RequestBaseInfo(int kind);

    // ---- handlers (the raw packets, as the registration hands them) ----
    void OnRecieveBaseInfo(int kind, native::NetPacket& p);
    void OnRecieveRedPointInfo(int kind, native::NetPacket& p);

    // ---- the names the character window, the menu and the offers call ----
    int GetHunRenCurGrade() const { return GetCurGrade(kHunRen); }
    int GetLingDunCurGrade() const { return GetCurGrade(kLingDun); }
    int GetHunRenCurQuality() const { return GetCurQuality(kHunRen); }
    int GetLingDunCurQuality() const { return GetCurQuality(kLingDun); }
    bool GetHunRenHasRedPoint() const { return GetHasRedPoint(kHunRen); }
    bool GetLingDunHasRedPoint() const { return GetHasRedPoint(kLingDun); }
    void SetHunRenHasRedPoint(bool on) { SetHasRedPoint(kHunRen, on); }
    void SetLingDunHasRedPoint(bool on) { SetHasRedPoint(kLingDun, on); }
    AttributeList GetLingDunCurTotalAttr() const { return GetCurTotalAttr(kLingDun); }

    // Schedules the icon refresh of the open character window.
    static void refreshRoleWin();

private:
    struct Twin {
        BaseInfo info;
        int redKind = 0;
        bool hasRed = false;
        bool gradeUp = false;
        bool starUp = false;
    };
    Twin& twin(int kind) { return kind == kLingDun ? lingDun_ : hunRen_; }
    const Twin& twin(int kind) const { return kind == kLingDun ? lingDun_ : hunRen_; }
    const HunRenLingDunConfig::StarEntry* curStarEntry(int kind) const;

    friend ModelSingleton;
    HunRenLingDunModel() = default;
    Twin hunRen_;
    Twin lingDun_;
    int selectTab_ = 1;
};
