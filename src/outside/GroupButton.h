// GroupButton lies outside the client: a group of tab buttons of which one is
// selected, marked by the selection image (the chosen button shows it as its
// picture, rimmed by it; the others keep their own pictures). A tap on a button (its touch's
// end, so the button's own click action stays free) asks the choice callback
// with the button's index (1-based); a callback that answers true refuses the
// choice and the selection stays. setSelectIndex moves the mark without
// asking, clearSelection takes it off. setRimmed(false) leaves the rim off:
// the chosen button only wears the selection picture, as a radio button of
// two pictures does. setCaptionColours gives the buttons' captions a colour
// by their state, one that reads on the selection picture for the chosen
// button and one that reads on their own pictures for the others (a
// caption of one colour seldom reads on both). Game thread only.
// stand-in: outside
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class ImageView;
class Widget;
}  // namespace engine

class GroupButton {
public:
    using Choice = std::function<bool(int index)>;

    GroupButton(std::vector<std::shared_ptr<engine::Widget>> buttons, Choice choice, std::string selectImage);
    ~GroupButton();
    GroupButton(const GroupButton&) = delete;
    GroupButton& operator=(const GroupButton&) = delete;

    void setSelectIndex(int index);
    // Takes the mark off (getSelectIndex() gives 0) until the next choice.
    void clearSelection();
    // With the rim (the default) or without it.
    void setRimmed(bool rimmed);
    // Turns the selection image (clockwise degrees).
    void setSelectImageRotation(float degrees);
    // The captions' colours on the chosen button and on the others, from now on.
    void setCaptionColours(engine::Color3B chosen, engine::Color3B plain);
    int getSelectIndex() const { return selected_; }

private:
    void markSelected();
    void paintButtons();

    std::vector<std::shared_ptr<engine::Widget>> buttons_;
    Choice choice_;
    std::string selectImage_;
    // The buttons' own pictures (none for a widget that is no button or image).
    struct Picture {
        std::string path;
        engine::TextureResType type = engine::TextureResType::Frame;
    };
    std::vector<Picture> own_;
    std::shared_ptr<engine::ImageView> mark_;
    std::optional<std::pair<engine::Color3B, engine::Color3B>> captionColours_;
    int selected_ = 1;
    bool rimmed_ = true;
};
