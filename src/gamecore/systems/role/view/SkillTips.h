// The skill tip "skillTips": the general skill pop-up that feature windows
// open by name and fill once with one of its three operations. It describes
// one skill: its kind, its main description and its effect at the level
// shown and at the next level, with how to obtain it or what activates it.
// It keeps nothing and sends nothing; a touch on the background or on its
// button closes it.
// Game thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/struct/UserSkill.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class RichText;
class Text;
}  // namespace engine

class SkillTips : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::skillTips;
    static constexpr const char* kLayout = "role/skillTips";
    static constexpr const char* kFont = "font0.ttf";
    static constexpr const char* kSplitImage = "ui/common_richtext/_split.png";
    static constexpr int kFontSize = 20;
    static constexpr float kPanelWidth = 360.0f;
    static constexpr float kPanelHeight = 460.0f;
    static constexpr float kTextWidth = 350.0f;

    SkillTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    // The skill of `list.skillId` held at `level` (0: not held yet): the
    // effect of the level shown (capped at the last level) and of the next
    // one, the way to get it when `isGetWay`; with `noSex` the icon is the
    // skill's own whatever the hero's sex.
    void initView(const UserSkill& list, int level, bool isZhudong, bool isGetWay, bool noSex);
    // Level 1 of the skill, captioned as the current level when `isLearn`.
    void showthisLevel(int _id, bool isZhudong, bool isLearn);
    // An advancement-line skill at `level`, with the texts of the line model
    // that the feature id names (the ride line or the pet line).
    void showYuLingSkill(int id, int level, bool isLearn, int sysId);
    // Hides the button.
    void removeUpgrade();

    // ---- what it shows ----
    // A piece of the content: a text with its colour, a line break or the
    // separator image.
    struct Piece {
        enum class Kind { Text, Break, Separator };
        Kind kind = Kind::Text;
        std::string text;
        bool caption = false;  // yellow
        bool operator==(const Piece&) const = default;
    };
    std::vector<Piece> pieces() const;
    // The texts of the pieces joined, breaks as "\n", separators as "|".
    std::string plainText() const;
    std::string nameText() const;
    std::string gradeText() const;
    bool gradeVisible() const;
    std::string iconPath() const;
    std::string buttonCaption() const;
    bool buttonVisible() const;

private:
    class Builder;
    void finish(const std::string& name, const std::string& icon, int grade, bool gradeShown,
                const std::shared_ptr<engine::RichText>& rich);

    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> grade_;
    std::shared_ptr<engine::Widget> upgrade_;
    std::shared_ptr<engine::Text> upgradeText_;
    std::shared_ptr<engine::RichText> content_;
};
