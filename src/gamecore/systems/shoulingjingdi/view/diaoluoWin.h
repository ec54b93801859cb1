// The drop-log window "diaoluoWin": recent notable boss drops as lines of
// coloured text, newest first, with up to three legendary drops pinned on
// top; a tap on an item name opens its tooltip. It asks for the log each
// time it opens and draws when the answer comes; the buttons lead to the
// other boss features. Names from the server are shown as plain text.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"

namespace engine {
class ListView;
}

class diaoluoWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "shoulingjingdi/diaoluoWin";
    static constexpr const char* kLineLayout = "csd/shoulingjingdi/diaoluoItem.csb";
    static constexpr int kPinned = 3;

    diaoluoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    static std::shared_ptr<diaoluoWin> find();

    // Appends the model's drop log to the list.
    void updateList();

    // A drawn line: its markup and whether it is pinned.
    struct Line {
        std::string markup;
        bool pinned = false;
        shoulingjingdimodel::DropEntry entry;
    };
    // The lines of the log in the order they are drawn.
    static std::vector<Line> lines(std::vector<shoulingjingdimodel::DropEntry> drops,
                                   const std::vector<int>& worldBossScenes);
    const std::vector<Line>& drawn() const { return drawn_; }
    // Opens the tooltip of the line's item (a tap on its name).
    static void openTip(const shoulingjingdimodel::DropEntry& entry);

private:
    std::shared_ptr<engine::ListView> list_;
    std::vector<int> bossScenes_;
    std::vector<Line> drawn_;
};
