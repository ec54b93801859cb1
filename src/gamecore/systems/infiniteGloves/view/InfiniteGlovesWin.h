// The infinite gloves window "InfiniteGlovesWin": the glove with its ring of gem holes, the attributes and
// fight value of the selected slot, what that slot needs next (equipping, activation or a star) and the glove
// skill. Its buttons check the item counts and states before they send; the model's replies redraw it and
// play the glove's inlay and activation effects. Closing it hides the character window too.
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Widget;
}

class BagSlot;
class CsbFileEffect;

class InfiniteGlovesWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::InfiniteGlovesWin;
    static constexpr const char* kLayout = "infiniteGloves/InfiniteGlovesWin";
    static constexpr const char* kSkillHint = "激活手套可获得技能";
    static constexpr const char* kSkillActive = "技能已激活";
    static constexpr const char* kNoGem = "尚未获得该宝石";
    static constexpr const char* kNeedGems = "需要镶嵌全宝石才能激活手套";
    static constexpr const char* kNoItems = "道具不足";
    static constexpr const char* kGlove1 = "ui/infiniteGloves/glove_1.png";
    static constexpr const char* kGlove2 = "ui/infiniteGloves/glove_2.png";
    static constexpr const char* kGlove3 = "ui/infiniteGloves/glove_3.png";

    InfiniteGlovesWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);

    void refreshData();
    void playMosaicEffect();
    void playActiveEffect();
    void selectSlot(int slot);

    void onUse();
    void onActive();
    void onUpStar();
    void onSkill();
    void onClose();

    int currentIndex() const { return currentIndex_; }
    bool isFirstActive() const { return isFirstActive_; }
    const std::string& gloveImage() const { return gloveImage_; }

private:
    void refreshHoles();
    void refreshGlove();
    void refreshSkill();
    void needPanels();
    void starRow(engine::Widget& panel, int star, int maximum, float scale);
    void needSlot(const char* panel, int itemId);
    void setGloveImage(const char* path);
    // The item and need of the slot's next star: the current star's item, the next star's count.
    std::pair<int, int> upStarNeed(int slot) const;

    int currentIndex_ = 0;
    bool isFirstActive_ = true;
    std::string gloveImage_;
    std::map<int, std::shared_ptr<engine::Widget>> lights_;
    std::map<std::string, std::shared_ptr<BagSlot>> needSlots_;
    // The holes' looping effects (redrawn with the holes) and the glove's effect playing.
    std::vector<std::shared_ptr<CsbFileEffect>> holeEffects_;
    std::vector<std::shared_ptr<CsbFileEffect>> gloveEffects_;
};
