// The treasure skill descriptions: "talentDescWin" for a combat skill (with
// its anger cost and anger restore) or, in passive mode, a passive skill;
// "beidongDescWin" for a treasure's second skill. Skill type 2 (the
// treasure's own skills) hides the awakening note, type 1 (from the
// awakening preview) keeps it. Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class ImageView;
class Layout;
class Text;
}  // namespace engine

class SkillDescWin : public GUIWindow {
public:
    SkillDescWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    struct Widgets {
        std::shared_ptr<engine::ImageView> addSkillBg;
        std::shared_ptr<engine::ImageView> addSkillImage;
        std::shared_ptr<engine::Text> skillname;
        std::shared_ptr<engine::Layout> descPanel1, descPanel2, skillEffectPanel;
        std::shared_ptr<engine::Text> juexingTxt;
        std::shared_ptr<engine::Text> curTxt;
    };
    const Widgets& widgets() const { return w_; }

protected:
    // Name, the three texts and the awakening note.
    void fillTexts(int skillId, int skillType, int skillLevel);
    Widgets w_;
};

class TalentDescWin : public SkillDescWin {
public:
    static constexpr const char* kWindowName = winnames::talentDescWin;
    static constexpr const char* kLayout = "fabao/talentDescWin";

    TalentDescWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    static void openByData(int skillId, int skillType, int skillLevel);
    static void openPassiveSkill(int skillId, int skillType, int skillLevel, int idx, int index);
    void updateData(int skillId, int skillType, int skillLevel, bool isInitiative, int idx, int index);

    std::shared_ptr<engine::Text> nuqiValue() const { return nuqiValue_; }
    std::shared_ptr<engine::Layout> nuqiRestorePanel() const { return nuqiRestore_; }

private:
    std::shared_ptr<engine::Text> nuqiValue_, nextTxt_, curTxt0_;
    std::shared_ptr<engine::Node> line_;
    std::shared_ptr<engine::Layout> nuqiRestore_;
};

class BeidongDescWin : public SkillDescWin {
public:
    static constexpr const char* kWindowName = winnames::beidongDescWin;
    static constexpr const char* kLayout = "fabao/beidongDescWin";

    BeidongDescWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    static void openByData(int skillId, int skillType, int skillLevel);
    void updateData(int skillId, int skillType, int skillLevel);
};
