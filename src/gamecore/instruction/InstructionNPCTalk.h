// A talk bubble of the guide: an NPC portrait on a 250 x 320 panel that
// slides up from a lower corner of the screen with a speech box.
//
// A standing bubble stays until the guide sends it off; a timed one slides
// up, stays its delay, slides out sideways and removes itself, or leaves at
// once when touched. A bubble whose removal is scheduled (`isReleased`)
// takes no new text or portrait. Bubbles are owned by the guide engine,
// which forgets each one when it kills itself.
// Game thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Layout.h"

class Callback;
class EntityPortrait;

// The speech box on `parent`: the child with the speech-box tag, emptied and
// reused when present, else a new child at z 10. The text is laid out 320 px
// wide over a 9-slice top image with a bottom edge and a tail (mirrored for a
// negative direction); the box pops up from scale 0 after `popDelay` seconds
// and stands at (x, y).
engine::NodePtr InstructionNpcDialog(engine::Node* parent, const std::string& text, int direction, float x, float y,
                                     float popDelay);

class InstructionNPCTalk : public std::enable_shared_from_this<InstructionNPCTalk> {
public:
    static constexpr int kDialogTag = 8801;
    static constexpr float kSlideSeconds = 0.25f;

    InstructionNPCTalk(std::shared_ptr<engine::Layout> view, std::shared_ptr<EntityPortrait> portrait, int npcId,
                       int dialogDir, engine::Vec2 dialogPos, float xMoveout, std::string message);
    ~InstructionNPCTalk();
    InstructionNPCTalk(const InstructionNPCTalk&) = delete;
    InstructionNPCTalk& operator=(const InstructionNPCTalk&) = delete;

    void setDialogMessage(const std::string& msg);
    void setNPCPortrait(int npc_id);
    void killself();
    void delayRemove(float delay, bool final_talk = false);
    void delayMoveRemove(float delay = kSlideSeconds);

    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    int npcId() const { return npc_id_; }
    engine::NodePtr dialogNode() const;
    // The text the speech box shows now (its markup).
    const std::string& message() const { return message_; }
    bool isReleased() const { return isReleased_; }
    bool isSlidingOut() const { return slidingOut_; }
    bool isGone() const { return gone_; }
    float xMoveout() const { return xMoveout_; }

    bool keep = false;
    bool final_talk = false;

private:
    std::shared_ptr<engine::Layout> view_;
    std::shared_ptr<EntityPortrait> npc_portrait_;
    int npc_id_ = 0;
    int dialog_dir_ = 1;
    engine::Vec2 dialog_pos_;
    float xMoveout_ = 400.0f;
    std::unique_ptr<Callback> delayKill_;
    std::string message_;
    bool isReleased_ = false;
    bool slidingOut_ = false;
    bool gone_ = false;
};
