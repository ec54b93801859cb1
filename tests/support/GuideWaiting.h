// Guides that wait for taps reported by the HUD and the windows: while this
// lives, the guide table (written over the shipped one) holds a chain of
// one-step-per-report guides for the guide ids given in order: repeats of
// one id in a row are the steps of one guide, and each guide's last step
// names the next id's guide. start() runs the first; heard() says how many
// of the reports came, in that order, and answered() whether all did (the
// last guide has then ended).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/InstructionConfig.h"
#include "tests/support/ResourceOverlay.h"

namespace testsupport {

class GuideWaiting {
public:
    explicit GuideWaiting(std::vector<int> ids) : ids_(std::move(ids)) {
        std::vector<std::pair<int, int>> guides;  // id, steps
        for (const int id : ids_) {
            if (!guides.empty() && guides.back().first == id) {
                ++guides.back().second;
                continue;
            }
            for (const auto& g : guides) {
                if (g.first == id) ADD_FAILURE() << "guide " << id << " twice in the chain, apart";
            }
            guides.emplace_back(id, 1);
        }
        std::string table;
        for (std::size_t g = 0; g < guides.size(); ++g) {
            if (!table.empty()) table += ", ";
            table += "\"" + std::to_string(guides[g].first) + "\": {\"pauseAI\": false";
            for (int step = 1; step <= guides[g].second; ++step) {
                table += ", \"" + std::to_string(step) + R"(": {"x": 1, "y": 1, "width": 1, "height": 1)";
                if (step == guides[g].second && g + 1 < guides.size()) {
                    table += ", \"next_id\": " + std::to_string(guides[g + 1].first);
                }
                table += "}";
            }
            table += "}";
        }
        overlay_.write(InstructionConfig::kFile, "{\"instructions_config\": {" + table + "}}");
        overlay_.use();
        InstructionConfig::instance().reset();
    }
    ~GuideWaiting() {
        Instruction::instance().fini();
        InstructionConfig::instance().reset();
    }
    GuideWaiting(const GuideWaiting&) = delete;
    GuideWaiting& operator=(const GuideWaiting&) = delete;

    // Starts the first guide of the chain; false when the engine refused it.
    bool start() { return !ids_.empty() && Instruction::instance().start(ids_.front()); }
    // How many of the reports came so far, in order.
    std::size_t heard() const {
        const auto& guide = Instruction::instance();
        if (!guide.isRunning()) return ids_.size();
        std::size_t position = 0;
        while (position < ids_.size() && ids_[position] != guide.currentId()) ++position;
        return position + static_cast<std::size_t>(std::max(guide.currentStep() - 1, 0));
    }
    // Every report came, in order.
    bool answered() const { return !Instruction::instance().isRunning(); }
    // The guide still waiting for its report; none once all came.
    std::optional<int> waitingFor() const {
        return Instruction::instance().isRunning() ? Instruction::instance().currentId() : std::nullopt;
    }

private:
    std::vector<int> ids_;
    ResourceOverlay overlay_;
};

}  // namespace testsupport
