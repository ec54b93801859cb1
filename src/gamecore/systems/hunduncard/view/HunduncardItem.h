// One entry of the card chooser "SelectHundunCardWin" (layout
// "csd/godequip/HunduncardItem"): the card tile, the card's name and the mark
// of a card that is already in a socket.
// Game thread only.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class ImageView;
class Layout;
class Text;
}  // namespace engine

class HundunCardTile;

class HunduncardItem {
public:
    static constexpr const char* kLayout = "csd/godequip/HunduncardItem";

    // What the chooser lists: an owned card with its colour (1 where
    // missing) and 1 when it is in a socket of any part, 2 when it is free.
    struct Entry {
        int cardId = 0;
        int star = 0;
        int color = 1;
        int is_puton = 2;
        bool operator==(const Entry&) const = default;
    };

    // An entry from its layout; nothing (logged) when the layout cannot be used.
    static std::shared_ptr<HunduncardItem> create();
    ~HunduncardItem();

    void setData(const Entry& entry);
    // The function runs on a tap (on release).
    void setClickEvent(std::function<void()> fn);

    const Entry& data() const { return entry_; }
    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    const HundunCardTile& tile() const { return *tile_; }
    bool markShown() const;
    std::string nameText() const;

private:
    HunduncardItem() = default;

    std::shared_ptr<engine::Layout> view_;
    std::unique_ptr<HundunCardTile> tile_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::ImageView> mark_;
    Entry entry_;
};
