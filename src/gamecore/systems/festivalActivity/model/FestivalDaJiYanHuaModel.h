// The festival fireworks: three kinds, each costing a number of one item
// (or gold on the spot); the server broadcasts each firing, and every
// client closes the festival window, floats a line and plays the kind's
// show of bursts; the wish wall lists the firings; the gifts are counted
// per kind and claimed from the chat strip's fireworks icon.
// The settings, gifts and wall live until the next reply replaces them;
// `fini` stops a running show's bursts and cancels its end.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

struct YanHuaKind {
    int type;
    const char* name;
    const char* reach;
    // The area: centre as a fraction of the window plus an offset, size as a fraction.
    float centreYOffset;
    float widthShare, heightShare;
    int rows, columns;
    int effect;
    float interval;
    float duration;
};

struct YanHuaSetting {
    int type = 0;
    std::vector<AwardRecord> reward_items;
    int consume_id = 0;
    int consume_count = 0;
    int consume_money_value = 0;
};

struct YanHuaGift {
    int type = 0;
    int count = 0;
};

struct YanHuaWallEntry {
    std::uint32_t timestamp = 0;
    std::string name;
    int type = 0;
    std::string str_content;
};

// The refreshes of the fireworks page (the only festival page offering updateWall).
class YanHuaPageView {
public:
    virtual void updateRewardItem() = 0;
    virtual void updateMyGift() = 0;
    virtual void updateWall() = 0;

protected:
    ~YanHuaPageView() = default;
};

class FestivalDaJiYanHuaModel : public ModelSingleton<FestivalDaJiYanHuaModel> {
public:
    static constexpr int kWishLimit = 20;
    // Kinds 1 to 3; none for any other.
    static const YanHuaKind* kind(int type);

    void init_cc();
    void fini();
    // Back to the program's start: the show stopped, the data forgotten.
    void reset();

    void requestFireWorks(int type, const std::string& chat, bool isAutoBuy) const;
    void requestFireWorksList() const;
    void requestGetFireWorksLiBao() const;
    void requestFireWorksConfig() const;

    void setSelectedYanHuaType(int type) { state_.selected = type; }
    int getSelectedYanHuaType() const { return state_.selected; }
    void SetWallStringList(std::vector<YanHuaWallEntry> list) { state_.wall = std::move(list); }
    const std::vector<YanHuaWallEntry>& GetWallStringList() const { return state_.wall; }
    const std::optional<std::vector<YanHuaSetting>>& config() const { return state_.config; }
    const YanHuaSetting* setting(int type) const;
    std::optional<std::vector<AwardRecord>> GetMyGiftDataList() const;

    void onList(std::vector<YanHuaWallEntry> wall, std::vector<YanHuaGift> gifts);
    void onGiftCount(int count);
    void onConfig(std::vector<YanHuaSetting> config);
    void onBroadcast(int type, const std::string& name);
    void onWallEntry(YanHuaWallEntry entry);

    void PlayYanHuaAnim(int type);
    bool showRuns() const { return !bursts_.isIdle(); }
    int burstsPlayed() const { return state_.burstsPlayed; }
    int showKind() const { return state_.showKind; }
    static std::string areaName(int type) { return "anim_yanhua" + std::to_string(type); }

    // The wish is at most 20 UTF-8 characters and is UTF-8 at all.
    static bool wishAccepted(const std::string& wish);

private:
    friend ModelSingleton;
    FestivalDaJiYanHuaModel() = default;
    static YanHuaPageView* page();

    struct State {
        std::optional<std::vector<YanHuaSetting>> config;
        std::optional<std::vector<YanHuaGift>> gifts;
        // Newest first.
        std::vector<YanHuaWallEntry> wall;
        int selected = 0;
        int burstsPlayed = 0;
        int showKind = 0;
    };
    State state_;
    Timer bursts_;
    Callback end_;
};
