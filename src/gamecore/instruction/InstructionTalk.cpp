// The guide's NPC talk: the bubbles, their speech boxes and the talk of a
// step, a skip or a closing step.
#include <algorithm>

#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/InstructionNPCTalk.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "outside/EntityPortrait.h"
#include "outside/GUIRichText.h"
#include "outside/Hyperlink.h"
#include "outside/UIScreenPos.h"

namespace {

constexpr const char* kDialogTop = "ui/common/dialog_top.png";
constexpr const char* kDialogBottom = "ui/common/dialog_bottom.png";
constexpr const char* kDialogTail = "ui/common/dialog_bottom2.png";
constexpr float kTextWidth = 320.0f;
constexpr int kTextFontSize = 20;
// Dark text on the light speech box.
const engine::Color3B kTextColour{50, 55, 59};
// The panel is placed this far below its resting cell and the first move of npc_talk lifts it by
// the same amount, so both must use this one value or the bubble stops short of its cell or
// overshoots it.
constexpr float kRise = 400.0f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;

// Both sizes are clamped at 0 because the bottom pieces are computed from the text width: a text
// narrower than 12 gives them a negative width. Content adaptation is switched off before the size
// is set, so that the stretched size holds instead of the texture's own.
std::shared_ptr<engine::ImageView> slice(const char* path, float w, float h, float x, float y) {
    auto image = engine::ImageView::create(path);
    image->setScale9Enabled(true);
    image->ignoreContentAdaptWithSize(false);
    image->setContentSize({std::max(0.0f, w), std::max(0.0f, h)});
    image->setPosition({x, y});
    return image;
}

}  // namespace

engine::NodePtr InstructionNpcDialog(engine::Node* parent, const std::string& text, int direction, float x, float y,
                                     float popDelay) {
    if (!parent) return nullptr;
    // Looked up by tag so that a parent carries one speech box at a time. A reused node also has
    // its actions stopped, otherwise a pop-up still running from the previous text would go on
    // scaling the node next to the new one.
    engine::NodePtr node = parent->getChildByTag(InstructionNPCTalk::kDialogTag);
    if (node) {
        node->removeAllChildren();
        node->stopAllActions();
    } else {
        node = engine::Node::create();
        node->setTag(InstructionNPCTalk::kDialogTag);
        parent->addChild(node, 10);
    }
    auto box = GUIRichText::create(ChatMarkup::AnalyzeInfo(text), kTextWidth, kTextFontSize, kTextColour);
    const auto& textView = box->view();
    // The layout has to run before the measurements below, as the width and height of the whole
    // box are taken from the formatted text.
    textView->formatText();
    const float w = std::min(kTextWidth, box->getTextMaxWidth());
    const float h = textView->getContentSize().height;
    const float half = (w + 20.0f) / 2.0f;
    // Width of each of the two bottom pieces: the box less an 18 gap for the tail and 14 for the
    // two ends. For a text 200 wide the box is 220, half is 110 and c is 94; the pieces are placed
    // at x -103 and 9, which is 112 apart, one piece plus the gap.
    const float c = (w + 20.0f - 18.0f - 14.0f) / 2.0f;
    node->addChild(slice(kDialogTop, w + 20.0f, h + 25.0f, -half, 25.0f));
    node->addChild(slice(kDialogBottom, c, 6.0f, 7.0f - half, 24.0f));
    node->addChild(slice(kDialogBottom, c, 6.0f, c + 7.0f + 18.0f - half, 24.0f));
    auto tail = engine::ImageView::create(kDialogTail);
    tail->setPosition({0.0f, 24.0f});
    if (direction < 0) tail->setFlippedX(true);
    node->addChild(tail);
    textView->setName("dialogText");
    textView->setAnchorPoint({0.0f, 0.0f});
    textView->setPosition({10.0f - half, 35.0f});
    node->addChild(textView, 1);
    node->setPosition({x, y});
    // Starts invisible at scale 0 and grows only after the delay. A new bubble passes 0.5, the
    // time its panel takes to rise, so the box opens once the panel has arrived; a text change on
    // a standing bubble passes 0.1.
    node->setScale(0.0f);
    node->runAction(engine::Sequence::create({engine::DelayTime::create(popDelay),
                                              engine::ScaleTo::create(kPopSeconds, 1.0f)}));
    return node;
}

// ---- the bubble ----

InstructionNPCTalk::InstructionNPCTalk(std::shared_ptr<engine::Layout> view, std::shared_ptr<EntityPortrait> portrait,
                                       int npcId, int dialogDir, engine::Vec2 dialogPos, float xMoveout,
                                       std::string message)
    : view_(std::move(view)),
      npc_portrait_(std::move(portrait)),
      npc_id_(npcId),
      dialog_dir_(dialogDir),
      dialog_pos_(dialogPos),
      xMoveout_(xMoveout),
      delayKill_(std::make_unique<Callback>()),
      message_(std::move(message)) {}

// Defined here and not in the header, where Callback is only declared: the unique_ptr member needs
// the complete type to destroy it.
InstructionNPCTalk::~InstructionNPCTalk() = default;

// The speech box hangs on the portrait's view, not on the panel, so it is searched there. Null
// when there is no portrait, no portrait view or no box at the moment.
engine::NodePtr InstructionNPCTalk::dialogNode() const {
    if (!npc_portrait_ || !npc_portrait_->view()) return nullptr;
    return npc_portrait_->view()->getChildByTag(kDialogTag);
}

void InstructionNPCTalk::setDialogMessage(const std::string& msg) {
    if (isReleased_ || !npc_portrait_) return;
    // The old box is removed first, so InstructionNpcDialog finds no tagged child and builds a new
    // node instead of refilling the old one.
    if (auto old = dialogNode()) old->removeFromParent();
    message_ = msg;
    InstructionNpcDialog(npc_portrait_->view().get(), msg, dialog_dir_, dialog_pos_.x, dialog_pos_.y, 0.1f);
}

void InstructionNPCTalk::setNPCPortrait(int npc_id) {
    if (isReleased_) return;
    // The same NPC again is left alone, and the id changes only together with the portrait, so
    // npcId() keeps matching what is drawn.
    if (npc_id != npc_id_ && npc_portrait_) {
        npc_portrait_->setPortrait(npc_id, false);
        npc_id_ = npc_id;
    }
}

void InstructionNPCTalk::killself() {
    if (gone_) return;
    // Set before anything is torn down, so a second call, for instance from a timer after a direct
    // kill, returns at once and neither destroys the portrait nor reports to the engine twice.
    gone_ = true;
    delayKill_->cancel();
    if (npc_portrait_) npc_portrait_->destroy();
    if (view_) view_->removeFromParent();
    // Last: the engine may drop its hold on this bubble.
    Instruction::instance().forgetBubble(this);
}

void InstructionNPCTalk::delayRemove(float delay, bool finalTalk) {
    // The bubble counts as released from the moment removal is scheduled, not when the timer
    // fires; setDialogMessage and setNPCPortrait do nothing from here on.
    isReleased_ = true;
    // A final talk stays out of the removal set. shared_from_this requires that a shared_ptr
    // already owns the bubble, so this must not be called from the constructor.
    if (!finalTalk) Instruction::instance().joinRemovalSet(shared_from_this());
    // The timer belongs to the bubble, so it holds only a weak reference; a strong one would keep
    // the bubble alive through its own member. While killself runs, the locked pointer keeps the
    // object alive even after the engine has dropped it.
    std::weak_ptr<InstructionNPCTalk> weak = weak_from_this();
    delayKill_->start(delay, [weak](float) {
        if (auto self = weak.lock()) self->killself();
    });
}

void InstructionNPCTalk::delayMoveRemove(float delay) {
    // A second tap, or a clean-up after a tap, would otherwise add another sideways move on top of
    // the first.
    if (slidingOut_ || gone_) return;
    slidingOut_ = true;
    // Drops the rise, wait and leave sequence of a timed bubble, whose own leaving move would add
    // to this one. The panel slides out from wherever it is, even halfway up. The default removal
    // delay equals the slide time, so the bubble is killed as the slide ends.
    view_->stopAllActions();
    view_->runAction(engine::MoveBy::create(kSlideSeconds, {xMoveout_, 0.0f}));
    view_->setTouchEnabled(false);
    delayRemove(delay);
}

// ---- the engine's talk ----

void Instruction::npc_talk(const InstructionTalk& talk) {
    const std::string side = talk.pos.value_or("r");
    const bool right = side == "r";
    const std::string text = Hyperlink::parse_face(talk.msg);
    // Only standing bubbles are in this map, one per side. A talk for an occupied side changes
    // that bubble's portrait and text in place, with no new rise, and the talk's delay plays no
    // part on this path.
    if (auto it = talking_npcs_.find(side); it != talking_npcs_.end() && !it->second->isGone()) {
        auto& bubble = *it->second;
        bubble.setNPCPortrait(talk.npc);
        bubble.setDialogMessage(text);
        bubble.keep = talk.keep;
        bubble.final_talk = talk.final_talk;
        return;
    }
    auto* root = uiRoot();
    if (!root) return;
    auto panel = engine::Layout::create();
    panel->setName("instructionTalk");
    panel->setContentSize({EntityPortrait::kWidth, EntityPortrait::kHeight});
    auto portrait = std::make_shared<EntityPortrait>(talk.npc);
    panel->addChild(portrait->view());
    const engine::Vec2 dialogPos = right ? engine::Vec2{-150.0f, 250.0f} : engine::Vec2{150.0f, 250.0f};
    const int dir = right ? 1 : -1;
    portrait->view()->setPosition(right ? engine::Vec2{125.0f, 0.0f} : engine::Vec2{140.0f, 0.0f});
    portrait->setMirror(right);
    InstructionNpcDialog(portrait->view().get(), text, dir, dialogPos.x, dialogPos.y, 0.5f);
    const engine::Vec2 cell = UIScreenPos::screen9GridPos(right ? 3 : 1, panel->getContentSize());
    // Starts below the cell by the full rise, so the relative move further down ends exactly on
    // it.
    panel->setPosition({cell.x, cell.y - kRise});
    root->addChild(panel, kTalkZOrder);
    const float leave = right ? 400.0f : -400.0f;
    auto bubble = std::make_shared<InstructionNPCTalk>(panel, portrait, talk.npc, dir, dialogPos, leave, text);
    bubble->keep = talk.keep;
    bubble->final_talk = talk.final_talk;
    // This list is the engine's hold on the bubble until forgetBubble. A timed bubble is never
    // entered in talking_npcs_, so without this entry it would be destroyed at the end of this
    // function.
    bubbles_.push_back(bubble);
    const double delay = talk.delay.value_or(0.0);
    if (delay > 0) {
        panel->runAction(engine::Sequence::create({engine::MoveBy::create(kRiseSeconds, {0.0f, kRise}),
                                                   engine::DelayTime::create(static_cast<float>(delay)),
                                                   engine::MoveBy::create(kLeaveSeconds, {leave, 0.0f})}));
        panel->setTouchEnabled(true);
        // The bubble owns the panel and the panel keeps this listener, so a strong capture would
        // make a cycle and neither would be freed.
        std::weak_ptr<InstructionNPCTalk> weak = bubble;
        panel->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type != engine::Widget::TouchEventType::Began) return;
            if (auto self = weak.lock()) self->delayMoveRemove();
        });
        // The removal time is the length of the whole sequence: a delay of 3 gives 0.5 + 3 + 0.5 =
        // 4 seconds, so the bubble is killed when it has left the screen.
        bubble->delayRemove(static_cast<float>(kRiseSeconds + delay + kLeaveSeconds), talk.final_talk);
    } else {
        panel->runAction(engine::MoveBy::create(kRiseSeconds, {0.0f, kRise}));
        panel->setTouchEnabled(true);
        talking_npcs_[side] = bubble;
    }
}

void Instruction::cleanNextStepNPCTalks() {
    for (auto it = talking_npcs_.begin(); it != talking_npcs_.end();) {
        if (it->second->keep) {
            ++it;
            continue;
        }
        // The copy keeps the bubble valid after its map entry is gone. Taking it out of the map
        // before it slides away makes a following talk on that side build a new bubble instead of
        // writing to the one that is leaving.
        auto bubble = it->second;
        it = talking_npcs_.erase(it);
        bubble->delayMoveRemove();
    }
}

void Instruction::cleanNPCTalks() {
    // Takes bubbles marked keep as well. The loop runs over a local map, so a change to
    // talking_npcs_ on the way cannot disturb it.
    auto talks = std::move(talking_npcs_);
    talking_npcs_.clear();
    for (auto& [side, bubble] : talks) bubble->delayMoveRemove();
}

InstructionNPCTalk* Instruction::standingTalk(const std::string& side) const {
    auto it = talking_npcs_.find(side);
    return it == talking_npcs_.end() ? nullptr : it->second.get();
}

// The raw pointers are borrowed: each is valid only until its bubble is forgotten, so they should
// not be stored across frames.
std::vector<InstructionNPCTalk*> Instruction::bubbles() const {
    std::vector<InstructionNPCTalk*> out;
    for (const auto& bubble : bubbles_) out.push_back(bubble.get());
    return out;
}

void Instruction::joinRemovalSet(const std::shared_ptr<InstructionNPCTalk>& talk) { removal_set_.insert(talk); }

void Instruction::forgetBubble(InstructionNPCTalk* talk) {
    for (auto it = removal_set_.begin(); it != removal_set_.end(); ++it) {
        if (it->get() == talk) {
            removal_set_.erase(it);
            break;
        }
    }
    for (auto it = talking_npcs_.begin(); it != talking_npcs_.end(); ++it) {
        if (it->second.get() == talk) {
            talking_npcs_.erase(it);
            break;
        }
    }
    // Dropped last: this may end the bubble's life.
    auto it = std::find_if(bubbles_.begin(), bubbles_.end(), [talk](const auto& b) { return b.get() == talk; });
    if (it != bubbles_.end()) {
        // Moved out first so that the bubble's destructor runs after the erase is complete, when
        // the list is consistent again.
        auto keepAlive = std::move(*it);
        bubbles_.erase(it);
    }
}
