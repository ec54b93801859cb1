// The head marks the server announces per handle, kept across scene changes
// so that an entity created later under the handle shows its mark. Owned by
// the entity registry. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "common/utils/Value.h"

class HeadMarks {
public:
    // A head mark announced for a handle: kind 0 an image (titleType a
    // number), 1 a text.
    struct TitleInfo {
        std::int64_t handle = 0;
        int readType = 0;
        Value titleType;
    };
    using TitleInfoMap = std::map<std::int64_t, TitleInfo>;

    // Replaces every mark.
    void setAll(TitleInfoMap marks) { marks_ = std::move(marks); }
    // Sets the mark of the handle, or removes it for none.
    void set(std::int64_t handle, std::optional<TitleInfo> entry) {
        if (entry) {
            marks_[handle] = std::move(*entry);
        } else {
            marks_.erase(handle);
        }
    }
    const TitleInfo* find(std::int64_t handle) const {
        auto it = marks_.find(handle);
        return it == marks_.end() ? nullptr : &it->second;
    }
    void clear() { marks_.clear(); }

private:
    TitleInfoMap marks_;
};
