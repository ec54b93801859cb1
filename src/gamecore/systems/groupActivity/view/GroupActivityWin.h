// The group container's window "GroupActivityWin", and the two World-Cup
// pages, which show their layouts as they come (no row names them).
// Game thread only.
#pragma once

#include <any>
#include <string>

#include "gamecore/systems/festivalActivity/view/EventPage.h"
#include "gamecore/systems/flowerActivity/model/ActTypeContainer.h"

class GroupActivityWin : public ActTypeContainerWin {
public:
    static constexpr const char* kLayout = "groupActivity/GroupActivityWin";

    GroupActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
};

class WorldCupGuessLayer : public EventPage {
public:
    WorldCupGuessLayer(const EventPageArgs& args, const char* layout);
    // The makers of both pages for the group window.
    static void registerPages();
    const std::string& winName() const { return winName_; }
    int settingId() const { return settingId_; }

private:
    std::string winName_;
    int settingId_ = 0;
};
