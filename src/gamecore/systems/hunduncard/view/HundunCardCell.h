// One chaos card as the card window's pages and the left side of the
// activation window draw it (layout "hunduncard/HundunCardCell"): the card
// picture, grey while the card is not owned; the frame by colour; the name;
// the card level; the fight value; five star marks, the first (star mod 6)
// lit, the others grey; a red dot on the cell.
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class ImageView;
class Layout;
class Text;
}  // namespace engine

class HundunCardCell {
public:
    static constexpr const char* kLayout = "hunduncard/HundunCardCell";

    // A cell from its layout; nothing (logged) when the layout cannot be used.
    static std::shared_ptr<HundunCardCell> create();

    // Picture, frame and name of the card; nothing else changes.
    void setCard(int cardId);
    // The card at a star, -1 meaning not owned: level "1" at star 0, else the
    // level of the star row (0 without one, so "0" when not owned); the
    // picture grey below star 0; the fight value of the star row's
    // attributes (0 when not owned; left as it was when an owned star has no
    // row); the marks lit by the star.
    void showStar(int star);
    void setRed(bool red);

    int cardId() const { return cardId_; }
    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    std::string levelText() const;
    std::string fightText() const;
    std::string nameText() const;
    int litCount() const { return lit_; }
    bool isGrey() const { return grey_; }
    bool isRed() const;
    const std::shared_ptr<engine::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<engine::ImageView>& frame() const { return frame_; }

private:
    HundunCardCell() = default;

    std::shared_ptr<engine::Layout> view_;
    std::shared_ptr<engine::ImageView> frame_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> level_;
    std::shared_ptr<engine::Text> fight_;
    std::array<std::shared_ptr<engine::ImageView>, 5> stars_{};
    int cardId_ = 0;
    int lit_ = 0;
    bool grey_ = false;
};
