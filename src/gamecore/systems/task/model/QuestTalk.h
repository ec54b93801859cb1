// The conversations of the quests: a talk is given by two line lists of a
// quest record, one for the NPC and one for the hero; each list holds its
// lines in order, then the order string ("1,3"): the positions of its lines
// in the merged conversation, one per line. In the NPC's list a position
// above 30 marks a pet line, placed at the position minus 30. The lines play
// one by one in "talkDialogNpc" and "talkDialogSelf". No state of its own:
// each line's window holds the step to the next.
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QuestTalk {
public:
    // A line of a conversation.
    struct Line {
        int kind = 0;  // 1 NPC, 2 hero, 3 pet
        std::string text;
        bool operator==(const Line&) const = default;
    };

    // The conversation by position (1, 2, ...), the hero's line winning a
    // shared position; a list with fewer than two entries holds no line.
    static std::map<int, Line> merge(const std::vector<std::string>& npcTalks,
                                     const std::vector<std::string>& selfTalks);
    // Plays the merged conversation line by line, then the callback (at once
    // without lines). Unless `isFuben`, the NPC must stand in the scene (else
    // a log line, no callback). `npcName` overrides the NPC's name.
    static void play(const std::vector<std::string>& npcTalks, const std::vector<std::string>& selfTalks,
                     std::function<void()> callback, std::optional<int> npcId, std::optional<std::string> npcName,
                     bool isFuben);
};
