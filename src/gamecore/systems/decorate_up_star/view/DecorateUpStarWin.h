// The star-up window "DecorateUpStarWin" of one decoration kind (the window
// parameter: 1 head icons, 2 head frames, 3 chat bubbles): the stars, the
// current and next fight value and attributes, the progress to the next
// star and the material with the owned count. It asks for the kind's star
// state when it opens and shows what the server answers; the upgrade button
// sends one star-up request once a state has arrived, below the top star and
// with enough material. The resolve button opens the resolve window of the
// same kind.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarViews.h"

namespace engine {
class ImageView;
class LoadingBar;
class Text;
class Widget;
}  // namespace engine
class BagSlot;

class DecorateUpStarWin : public GUIWindow, public DecorateUpStarWinView {
public:
    static constexpr const char* kLayout = "decorate/decorateUpStarWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false,
                                                "the kind (1 head icon, 2 head frame, 3 bubble)"};
    static constexpr const char* kLitStar = "ui/up_step/stars.png";
    static constexpr const char* kGreyStar = "ui/up_step/starsGrey.png";

    DecorateUpStarWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    ~DecorateUpStarWin() override;

    void flushWin(int decorateType, int star, int progress) override;
    void flushItemCount() override;
    void destroy() override { GUIWindow::destroy(); }
    // The upgrade button's steps.
    void pressUpgrade();

    int decorateType() const { return type_; }
    const std::optional<int>& shownStar() const { return star_; }
    const std::shared_ptr<BagSlot>& materialSlot() const { return slot_; }

private:
    void showMaterial(int progress);

    int type_ = 1;
    std::optional<int> star_;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::Text> itemName_;
    std::shared_ptr<engine::Text> needCount_;
};
