// What the development world answers for the activity calendar and the
// activity hall, so that a person sees the HUD's running activity count down,
// the next one announced, the activeness targets and claims the boxes:
//
//   at the first entry   (26, 36) state list: activity 8 running for 20 min,
//                        activity 14 ready, starting in 30 min, and the
//                        cross-server boss (18) by its table's hours
//                        (kActivityTableFile): running with the end of its
//                        slot while the server's local time lies in one,
//                        else ready with the start of the next slot (so the
//                        client's countdowns, which it works out from the
//                        same table, match the stamp);
//                        (26, 115) the dungeon counts of the daily rows 4,
//                        5, 7, 8, 10, 11
//   (26, 36)             the same state list (the running end stays where it
//                        was until it has passed; then 8 and 14 start again;
//                        18 follows its hours)
//   (26, 111)            (26, 111): targets 1 to 6 with their counts and the
//                        claimed boxes
//   (26, 113) box i      a box 1 to 5 not claimed yet: claimed, (26, 113) i
//                        and (26, 114) when another box is still open; else
//                        nothing (logged)
//   (26, 115)            (26, 115) the dungeon counts
//   (174, 213) id        logged; no answer (the activities' scenes lie with
//                        their features)
//   (10, 123), (138, 41) the last ranking of the sealed beast and of the
//                        melee: three names
//   (10, 122)            the last city-lord war: winning sect and lord
//
// GM lines: "@activity <id> <state> <minutes>" puts the activity in the state
// with its stamp minutes from now and pushes the state list (26, 60) (for 18
// this sets its hours aside until 8 and 14 start again);
// "@activityreset" forgets the claimed boxes and pushes (26, 111).
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

// The client's schedule table of the timed activities (one row per id:
// slots of the day, weekdays).
inline constexpr const char* kActivityTableFile = "res/data/config/activity/ActivityConfig.json";

class DevActivity {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    // `serverTime` is the client's server stamp (seconds since the game's base).
    std::vector<native::Frame> entryFrames(std::uint32_t serverTime);
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, std::uint32_t serverTime);
    // An entry request (174, 213) that no feature of the world answered (the
    // features that own an activity's scene take theirs first): logged only.
    std::optional<Answer> unansweredEntry(const native::Frame& request);
    std::optional<Answer> gm(std::string_view line, std::uint32_t serverTime);

    // The activity that runs by its table's hours (the cross-server boss).
    static constexpr int kByTableId = 18;
    // The hall's count of the arena's challenges.
    static constexpr int kArenaCountId = 7;
    // The entries left of a daily count (the hall's row `id`), as the feature
    // that owns it keeps them: the frame of the hall's counts that tells it,
    // nothing when the hall has that count already.
    std::optional<native::Frame> tellCount(int id, int left);

private:
    struct Entry {
        int id = 0;
        int state = 0;
        std::uint32_t time = 0;
    };
    // The table's hours of an activity: slots in seconds of the day, the
    // weekdays (0 Sunday; empty: every day).
    struct Hours {
        std::vector<std::pair<int, int>> slots;
        std::vector<int> weekdays;
    };
    void schedule(std::uint32_t serverTime);
    // kByTableId's entry at this moment; nothing without a usable table row.
    std::optional<Entry> byTable(std::uint32_t serverTime);
    native::Frame stateFrame(std::uint8_t sub, std::uint32_t serverTime);
    native::Frame targetFrame() const;
    native::Frame countFrame() const;

    // 8 and 14, and what the GM line set.
    std::vector<Entry> entries_;
    std::vector<int> claimed_;
    // The counts a feature told, by the hall's row; the others are the table's.
    std::map<int, int> lefts_;
    std::optional<std::optional<Hours>> hours_;  // read on first use
};

}  // namespace devserver
