// The take or hand-in dialog of a quest at an NPC, "npcDialog": the quest's
// name and description, the NPC's name, the rewards and one button (take
// the quest, or hand it in) whose action the caller gives.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

struct NpcDialogData {
    struct Award {
        int type = 0;
        int id = 0;
        std::int64_t count = 0;
    };
    int taskId = 0;
    std::string taskName;
    std::optional<int> npcId;
    std::string npcName;
    std::vector<Award> awards;
    // The NPC step: 1 take, 2 hand in.
    int state = 0;
    std::string taskDesc;
    std::function<void()> callBack;
};

class NpcDialog : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::npcDialog;
    static constexpr const char* kLayout = "task/npcDialog";
    static constexpr const char* kTakeTitle = "接受任务";
    static constexpr const char* kHandInTitle = "完成任务";

    NpcDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    // An NpcDialogData.
    void setData(const std::any& data) override;
    // The button: the window closes, then the action runs (none: only the close).
    void onButton();
    void onClose();

    // The rewards as one line ("经验 x100  铜钱 x50 ...").
    static std::string awardsLine(const std::vector<NpcDialogData::Award>& awards);

    const std::shared_ptr<engine::Text>& taskNameText() const { return taskName_; }
    const std::shared_ptr<engine::Text>& taskDescText() const { return taskDesc_; }
    const std::shared_ptr<engine::Text>& npcNameText() const { return npcName_; }
    const std::shared_ptr<engine::Text>& awardsText() const { return awards_; }
    const std::shared_ptr<engine::Button>& button() const { return button_; }
    int taskId() const { return taskId_; }

    static std::shared_ptr<NpcDialog> open();

private:
    std::shared_ptr<engine::Text> taskName_;
    std::shared_ptr<engine::Text> taskDesc_;
    std::shared_ptr<engine::Text> npcName_;
    std::shared_ptr<engine::Text> awards_;
    std::shared_ptr<engine::Button> button_;
    std::function<void()> callBack_;
    int taskId_ = 0;
};
