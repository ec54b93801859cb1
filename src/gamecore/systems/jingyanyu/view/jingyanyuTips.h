// The experience-jade tip the bag opens for a jade: a transparent touch layer
// over the screen holding the tip layout (how much the jade stores of its
// capacity, the bound mark, and the claim button that opens "jingyanyu" for a
// full jade). The end of a touch on the layer removes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"

namespace engine {
class Layout;
class Widget;
}  // namespace engine

class jingyanyuTips : public ModelSingleton<jingyanyuTips> {
public:
    static constexpr const char* kLayout = "csd/jingyanyu/jingyanyu_tips.csb";
    static constexpr int kZOrder = 100;
    static constexpr const char* kNotFull = "该经验玉还未存满，暂不可领取";

    void openJadeTips(const UserItem& item, std::uint32_t capacity, std::uint32_t stored);
    // The claim button: opens the claim window for a full jade, else the toast.
    void onGet();
    // Removes the tip.
    void close();
    void fini() { close(); }

    // The tip's layer while it shows.
    const std::shared_ptr<engine::Layout>& layer() const { return layer_; }
    std::shared_ptr<engine::Widget> widget(const char* name) const;

private:
    friend ModelSingleton;
    jingyanyuTips() = default;
    std::shared_ptr<engine::Layout> layer_;
    UserItem item_;
    std::uint32_t capacity_ = 0;
    std::uint32_t stored_ = 0;
};
