// XianjieConfig lies outside the client: the immortal-rank table, one step
// row per step, each with the hero level and the training points every star
// requires. This stand-in is the least its callers need: the rows are what
// was set (none by default).
// stand-in: outside
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class XianjieConfig {
public:
    XianjieConfig() = delete;

    struct Star {
        int needLv = 0;
        std::int64_t needLilian = 0;
    };
    // A step row: its stars, star 1 first.
    using StepRow = std::vector<Star>;

    // The step rows (row 1 first); only their number is read by the menu.
    static const std::vector<StepRow>& getStars() { return rows(); }
    // The level and training points of star `star` of step row `row` (both
    // from 1); none outside the table.
    static std::optional<int> getNeedLvByLv(int row, int star) {
        const Star* s = starOf(row, star);
        return s ? std::optional<int>(s->needLv) : std::nullopt;
    }
    static std::optional<std::int64_t> getNeedLilianByLv(int row, int star) {
        const Star* s = starOf(row, star);
        return s ? std::optional<std::int64_t>(s->needLilian) : std::nullopt;
    }
    static void setStars(std::vector<StepRow> stepRows) { rows() = std::move(stepRows); }

    // ---- least operations the character windows call ----
    // The star entries of a step (from 1); empty outside the table.
    static StepRow getStarByLv(int step) {
        if (step < 1 || step > static_cast<int>(rows().size())) return {};
        return rows()[static_cast<std::size_t>(step - 1)];
    }
    // The name of a step (from 1); empty without one.
    static std::string getStepNameByLv(int step) {
        if (step < 1 || step > static_cast<int>(names().size())) return {};
        return names()[static_cast<std::size_t>(step - 1)];
    }
    static void setStepNames(std::vector<std::string> stepNames) { names() = std::move(stepNames); }
    // ---- end of the least operations ----

private:
    static std::vector<std::string>& names() {
        static std::vector<std::string> n;
        return n;
    }
    static std::vector<StepRow>& rows() {
        static std::vector<StepRow> r;
        return r;
    }
    static const Star* starOf(int row, int star) {
        if (row < 1 || row > static_cast<int>(rows().size())) return nullptr;
        const StepRow& r = rows()[static_cast<std::size_t>(row - 1)];
        if (star < 1 || star > static_cast<int>(r.size())) return nullptr;
        return &r[static_cast<std::size_t>(star - 1)];
    }
};
