// activityDataConf lies outside the client: the kinds of the activeness
// targets, each with the name the activity hall shows and one way to go
// there: a feature to check first, then a window to open, or an operation
// (given the hall and, when the kind has one, its tag) that answers whether
// the hall hides. This stand-in is a small table of ours: the kinds 1 to 12
// of the shipped activeness targets, each opening the window of its activity.
// Game thread only.
// stand-in: outside
#pragma once

#include <functional>
#include <optional>
#include <string>

class GUIWindow;

struct ActivityTargetKind {
    std::string name;
    std::optional<int> systemId;
    std::optional<std::string> winname;
    std::optional<int> Tag;
    // Given the hall and the tag (none for a kind without one).
    std::function<bool(GUIWindow& hall, std::optional<int> tag)> click;
};

class activityDataConf {
public:
    // The kind, or nullptr for a kind the table lacks.
    static const ActivityTargetKind* get(int kind);
};
