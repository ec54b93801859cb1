// The vertical ticker of record lines (the latest finds of a draw or a
// smash): up to `lines` lines stand in a panel, `spacing` apart, the first
// at the panel's top; with all of them there the ticker runs, every frame
// moving each line up by `speed`. When a line reaches `replaceEdge`, the
// line in the next place of the turn (in the steady flow, that same line)
// goes and the next record takes its place at `enterY`; the records follow
// on from the one shown last (or from `startAfter`) and start again after
// the last.
//
// The owner gives the record count and a maker of one record's line (by
// its position from 0); the ticker holds the lines and its per-frame timer
// on the game clock, which stops with stop() or the ticker's end.
// Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

class Timer;

class VerticalTicker {
public:
    struct Params {
        std::size_t lines = 4;
        float spacing = 60.0f;
        float speed = 0.5f;
        float replaceEdge = 240.0f;
        float x = 115.0f;
        // Where a new line comes in (its y, below the panel's bottom edge).
        float enterY = 0.0f;
        // The record counted as shown last when the ticker starts (from 0);
        // none: the last line's own.
        std::optional<std::size_t> startAfter;
    };
    using Maker = std::function<engine::NodePtr(std::size_t record)>;
    using Count = std::function<std::size_t()>;

    VerticalTicker(Params params, Maker maker, Count count);
    ~VerticalTicker();
    VerticalTicker(const VerticalTicker&) = delete;
    VerticalTicker& operator=(const VerticalTicker&) = delete;

    // The panel the lines stand in (its height is the first line's y).
    void attach(engine::NodePtr panel);
    // Empties the panel and shows the first records; with all lines there
    // the ticker starts. A running ticker keeps its turn and its numbering.
    void rebuild();
    // A record was appended: a line for it while lines are missing
    // (starting the ticker when this fills them); else it waits its turn.
    void append();
    // Starting a running ticker does nothing; a new start begins the turn
    // and the numbering afresh.
    void start();
    void stop();
    bool running() const;
    // One frame of the conveyor.
    void step();

    // The lines by place, and the record each shows (none for an empty place).
    const std::vector<engine::NodePtr>& lineNodes() const { return nodes_; }
    const std::vector<std::optional<std::size_t>>& shownRecords() const { return records_; }

private:
    float top() const;
    void place(std::size_t at, std::size_t record, float y);

    Params params_;
    Maker maker_;
    Count count_;
    engine::NodePtr panel_;
    std::vector<engine::NodePtr> nodes_;
    std::vector<std::optional<std::size_t>> records_;
    std::unique_ptr<Timer> timer_;
    // The place of the turn (from 0) and the record shown last.
    std::size_t turn_ = 0;
    std::size_t last_ = 0;
};
