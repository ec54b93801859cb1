/*
 * Keeps two parallel vectors, the line nodes and the record each place shows, and moves the nodes
 * from a per-frame timer. Filling goes through rebuild() or append(), and either starts the timer
 * once all places are taken. From then on step() moves the lines and refills one place per turn,
 * while turn_ walks the places and last_ walks the records independently. Attach the panel before
 * filling, since the first line's height comes from it.
 */
#include "gamecore/systems/common/component/VerticalTicker.h"

#include <utility>

#include "common/helpers/Timer.h"

VerticalTicker::VerticalTicker(Params params, Maker maker, Count count)
    : params_(params), maker_(std::move(maker)), count_(std::move(count)), timer_(std::make_unique<Timer>()) {}

// The timer's handler captures this, so it must be stopped before the members go.
VerticalTicker::~VerticalTicker() { stop(); }

void VerticalTicker::attach(engine::NodePtr panel) { panel_ = std::move(panel); }

float VerticalTicker::top() const { return panel_ ? panel_->getContentSize().height : 0.0f; }

void VerticalTicker::place(std::size_t at, std::size_t record, float y) {
    // Both vectors grow together, so an index valid in one is valid in the other.
    if (at >= nodes_.size()) {
        nodes_.resize(at + 1);
        records_.resize(at + 1);
    }
    if (nodes_[at]) nodes_[at]->removeFromParent();
    nodes_[at] = maker_ ? maker_(record) : nullptr;
    records_[at] = record;
    if (!nodes_[at]) return;
    nodes_[at]->setPosition({params_.x, y});
    if (panel_) panel_->addChild(nodes_[at]);
}

void VerticalTicker::rebuild() {
    if (panel_) panel_->removeAllChildren();
    nodes_.clear();
    records_.clear();
    const std::size_t n = std::min(count_ ? count_() : 0, params_.lines);
    // With a panel 240 high and spacing 60, four lines stand at 240, 180, 120 and 60.
    for (std::size_t i = 0; i < n; ++i) place(i, i, top() - params_.spacing * static_cast<float>(i));
    if (n == params_.lines) start();
}

void VerticalTicker::append() {
    if (nodes_.size() >= params_.lines) return;
    const std::size_t total = count_ ? count_() : 0;
    if (total == 0) return;
    // One spacing below the last line wherever it now stands, or at the top when there is no last
    // line to measure from.
    const float y = nodes_.empty() || !nodes_.back() ? top() : nodes_.back()->getPosition().y - params_.spacing;
    place(nodes_.size(), total - 1, y);
    if (nodes_.size() == params_.lines) start();
}

void VerticalTicker::start() {
    if (running()) return;
    turn_ = 0;
    // Without startAfter the last place's index serves as the record number, because rebuild()
    // puts record i in place i.
    last_ = params_.startAfter ? *params_.startAfter : nodes_.empty() ? 0 : nodes_.size() - 1;
    timer_->start(0.0f, [this](float) { step(); });
}

void VerticalTicker::stop() { timer_->stop(); }

bool VerticalTicker::running() const { return !timer_->isIdle(); }

void VerticalTicker::step() {
    bool reached = false;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (!nodes_[i]) continue;
        auto pos = nodes_[i]->getPosition();
        pos.y += params_.speed;
        nodes_[i]->setPosition(pos);
        if (pos.y >= params_.replaceEdge) reached = true;
    }
    // The count is asked for only on frames where a line has reached the edge.
    if (!reached) return;
    const std::size_t total = count_ ? count_() : 0;
    // A line past the edge that is not the turn's (a list shorter than the
    // places) leaves too, so no line climbs on.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (i != turn_ && nodes_[i] && nodes_[i]->getPosition().y >= params_.replaceEdge) {
            nodes_[i]->removeFromParent();
            nodes_[i] = nullptr;
            records_[i].reset();
        }
    }
    if (total == 0) {
        if (turn_ < nodes_.size() && nodes_[turn_]) {
            nodes_[turn_]->removeFromParent();
            nodes_[turn_] = nullptr;
            records_[turn_].reset();
        }
    } else {
        // Wraps at the current count: with 10 records, 9 is followed by 0. Four lines from a fresh
        // start have last_ 3, so the first refill shows record 4.
        last_ = (last_ + 1) % total;
        place(turn_, last_, params_.enterY);
    }
    // The turn moves on even when there was no record to show.
    turn_ = (turn_ + 1) % params_.lines;
}
