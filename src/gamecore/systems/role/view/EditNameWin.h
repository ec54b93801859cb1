// The rename window "EditNameWin": an input field, OK, cancel and a notice.
// Opening asks the server for the cooldown still to run and shows the
// cooldown between two renames in whole days until the answer replaces it.
// OK checks, in order and stopping at the first that fails: a rename card in
// the bag (else the mall opens at the card), a name at all, at most 6
// characters, no four-byte character and no banned word; then a name of 2 to
// 19 bytes becomes the role's name, the name is sent and the window closes.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/role/view/RoleInfoViews.h"

namespace engine {
class Button;
class Text;
class TextField;
}  // namespace engine

class EditNameWin : public GUIWindow, public EditNameWinView {
public:
    static constexpr const char* kLayout = "role/editNameWin";
    static constexpr int kInputLimit = 100;
    static constexpr std::size_t kMaxCharacters = 6;

    EditNameWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    ~EditNameWin() override;

    void updateNameData(int seconds) override;
    // The OK button's steps.
    void pressOk();

    // The notice before the server's answer: the cooldown between two renames
    // (minutes in the table) in whole days.
    static std::string cooldownNotice(int cooldownMinutes);

    const std::shared_ptr<engine::TextField>& input() const { return input_; }
    const std::shared_ptr<engine::Button>& okButton() const { return ok_; }
    const std::shared_ptr<engine::Text>& notice() const { return notice_; }

private:
    std::shared_ptr<engine::TextField> input_;
    std::shared_ptr<engine::Button> ok_;
    std::shared_ptr<engine::Text> notice_;
};
