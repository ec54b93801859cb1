// The full-screen reveals of the seven advancement lines (mount, wings,
// divine weapon, pet, artefact, sword aura, shadow trace): the line's look in
// the middle of the screen, its name, a caption image and one button that
// counts down from 10 and closes the reveal.
//
// - create: a line whose feature has just opened (feature ids 6 to 12);
//   closing it asks the server to leave the story dungeon (179, 29).
// - createDisplayAvatar: a new stage look; at the line's direct-rise stage
//   the button first asks the server which stages used a pill (179, 33) and
//   then offers the pill.
// - createYuLingDisplayAvatar: a new spirit-taming grade with its skill.
//
// Each call makes a reveal of its own, laid 0.5 s later as a free node on the
// UI root (not a window of the window manager). A reveal owns its 1 s
// countdown, stopped whichever way it closes.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "gamecore/control/MiscCC.h"

namespace engine {
class Button;
class ImageView;
class Node;
class Text;
class Widget;
}  // namespace engine

class CsbFile;

class SystemOpenDialog {
public:
    SystemOpenDialog() = delete;

    static constexpr const char* kLayout = "csd/sysopen/SysOpenDialog.csb";
    static constexpr const char* kSheet = "ui/sysopen/0.plist";
    static constexpr const char* kSheetTexture = "ui/sysopen/0.png";
    static constexpr const char* kUpStepSheet = "ui/up_step/0.plist";
    static constexpr const char* kUpStepTexture = "ui/up_step/0.png";
    static constexpr const char* kOpenedCaption = "ui/sysopen/t2.png";
    static constexpr const char* kNewLookCaption = "ui/sysopen/t1.png";
    static constexpr int kZOrder = 99999;
    static constexpr int kYuLingZOrder = 2;
    static constexpr float kDelay = 0.5f;
    static constexpr int kCountdown = 10;
    // The pill offered when a line names none.
    static constexpr int kDefaultPill = 31011;

    // One line, keyed by its feature id.
    struct Line {
        int sysID = 0;
        int line = 0;  // the advancement line number (UPSTEP_TYPE)
        const char* modelStr = "";
        const char* createRoot = "";
        const char* displayRoot = "";
        const char* animation = "";
        float createOffset = 0.0f;
        float displayOffset = 0.0f;
    };
    // The line of a feature id 6 to 12; nothing for another id.
    static const Line* lineOf(int sysID);

    // The first entry of a spirit-taming skill list is shown.
    struct SkillRecord {
        int type = 0;
        int id = 0;
        int level = 0;
    };

    enum class Kind { Opened, NewLook, YuLing };

    // One reveal, from its call until it closes.
    class Reveal {
    public:
        Reveal(Kind kind, int sysID) : kind_(kind), sysID_(sysID) {}
        Reveal(const Reveal&) = delete;
        Reveal& operator=(const Reveal&) = delete;

        Kind kind() const { return kind_; }
        int sysID() const { return sysID_; }
        // Laid on the UI root (after the 0.5 s wait).
        bool isShown() const { return view_ != nullptr; }
        bool isOpen() const { return open_; }
        int count() const { return count_; }

        // The button, as a press would.
        void press();

        const std::shared_ptr<engine::Widget>& view() const { return view_; }
        const std::shared_ptr<engine::Widget>& panel() const { return panel_; }
        const std::shared_ptr<engine::Button>& button() const { return button_; }
        const std::shared_ptr<engine::Text>& nameText() const { return name_; }
        const std::shared_ptr<engine::ImageView>& caption() const { return caption_; }
        // The model file of the look ("frame_res/csb/...act_all.csb"); empty for the spirit-taming reveal.
        const std::string& modelFile() const { return modelFile_; }
        // Whether the look's model node is on the panel.
        bool hasModel() const;
        // The skill button of the spirit-taming reveal.
        const std::shared_ptr<engine::Button>& skillButton() const { return skillBtn_; }

    private:
        friend class SystemOpenDialog;
        // Removes the view and stops the countdown; false when already closed.
        bool closeView();
        void startCountdown();

        Kind kind_;
        int sysID_;
        bool open_ = true;
        int count_ = kCountdown;
        int modelId_ = 0;
        int curStage_ = 0;
        std::optional<int> needStep_;
        bool asked_ = false;
        Callback delay_;
        Timer countdown_;
        std::shared_ptr<engine::Widget> view_;
        std::shared_ptr<engine::Widget> panel_;
        std::shared_ptr<engine::Button> button_;
        std::shared_ptr<engine::Text> name_;
        std::shared_ptr<engine::ImageView> caption_;
        std::shared_ptr<CsbFile> model_;
        std::shared_ptr<engine::Button> skillBtn_;
        std::string modelFile_;
    };

    // The reveal of a line whose feature has just opened.
    static void create(int sysID);
    // The reveal of a new stage look of a line.
    static void createDisplayAvatar(int sysID, int modelId, int curStage);
    // The reveal of a new spirit-taming grade (from 1) with the skill of data's first entry.
    static void createYuLingDisplayAvatar(int sysID, int jieshu, std::vector<SkillRecord> data);

    // The reveals not closed yet, oldest first (the newest is on top).
    static std::vector<std::shared_ptr<Reveal>> openReveals();
    // The feature ids of the reveals asked for since the last clear, oldest first.
    static const std::vector<int>& created();
    // Closes every reveal without its close action and forgets the list above.
    static void clear();

    // The title of the button for a count: "领取(10)".
    static std::string buttonTitle(int count);

private:
    static void show(const std::shared_ptr<Reveal>& reveal, int jieshu, const std::vector<SkillRecord>& data);
    static void closeByButton(const std::shared_ptr<Reveal>& reveal);
    static void closeByCountdown(const std::shared_ptr<Reveal>& reveal);
    // The end of a new-look reveal: the advancement window's buttons and,
    // with the stage's reply, the pill check.
    static void afterNewLook(int sysID, int modelId, int curStage, std::optional<int> needStep,
                             const std::optional<std::vector<MiscCC::ZhishengStage>>& used);
    static void forget(const Reveal* reveal);
};
