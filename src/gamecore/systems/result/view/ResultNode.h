// The base of the content nodes a result screen hosts: a node built into a
// host view that it fills from its own layout file; the host calls
// destroy() when it is torn down (some nodes end their fight there).
// Game thread only.
#pragma once

#include "common/ui/GUIBase.h"

class ResultNode : public UIPanel {
public:
    using UIPanel::UIPanel;
    // The host is torn down.
    virtual void destroy() {}
};
