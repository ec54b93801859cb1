// The festival red envelopes: the player's sending state per tier, the
// envelope wall with its robbed marks and takers, the rob and takers'
// windows, the chat strip's tip icon and the envelope rain. The server
// decides who may send and rob; the client shows and asks. Leaving the
// scene does not reset this model.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

// The tier table "tianjianghongbaoConf": element i is tier i.
struct RedEnvelopeTier {
    int needRechargeValue = 0;
    int itemId = 0;
};

class FestivalRedEnvelopeConfig {
public:
    static constexpr const char* kFile = "res/data/config/yunying/tianjianghongbaoConf.json";
    static const std::vector<RedEnvelopeTier>& conf();
    // The first tier whose item is `itemId`, none when no tier has it.
    static std::optional<int> tierOfItem(int itemId);
};

struct RedEnvelopeState {
    int index = 0;
    int count = 0;
};

struct RedEnvelopeTaker {
    int count = 0;
    std::string name;
};

struct RedEnvelope {
    std::int32_t id = 0;
    int count = 0;
    std::int32_t itemId = 0;
    std::vector<RedEnvelopeTaker> list;
    std::string sendName;
    std::int32_t level = 0;
    std::int32_t fight = 0;
    bool robed = false;
    bool robbable() const { return !robed && count > 0; }
};

// The refreshes the envelope page offers its model.
class RedEnvelopePageView {
public:
    virtual void updateRedEnvelopeState(const std::vector<RedEnvelopeState>* states = nullptr) = 0;
    virtual void updateRedEnvelopeList(const std::vector<RedEnvelope>* list = nullptr) = 0;

protected:
    ~RedEnvelopePageView() = default;
};

class FestivalFallRedEnvelopeModel : public ModelSingleton<FestivalFallRedEnvelopeModel> {
public:
    static constexpr int kSetting = 93;
    static constexpr int kRow = 9;
    static constexpr std::array<const char*, 3> redEnvelopeName{"吉祥包", "胜意包", "富贵包"};
    // The tier's name, empty outside 1 to 3.
    static std::string tierName(int tier);
    // The envelope's tier name by its item, empty when no tier has the item.
    static std::string envelopeTierName(const RedEnvelope& mark);

    // Registers the six handlers and the page class.
    void initProtocol();

    void sendRedEnvelopeState() const;
    void sendRedEnvelopeMarkList() const;
    void sendRedEnvelope(int index) const;
    void sendUpdateMarkList(std::int32_t id);
    void redsendGetRedEnvelope(std::int32_t id) const;
    void sendDynamicConf() const;

    void updateRedEnvelopeState(std::vector<RedEnvelopeState> states, std::vector<std::int32_t> ids);
    void updateRedEnvelopeMarkList(std::vector<RedEnvelope> list);
    void updateOneEnvelope(RedEnvelope mark);
    void onEnvelopeSent(const std::string& name, int tier);

    const std::vector<RedEnvelopeState>& getRedEnvelopeState() const { return state_.states; }
    const std::vector<std::int32_t>& getRobedIds() const { return state_.robedIds; }
    const std::vector<RedEnvelope>& getRedEnvelopeMarkList() const { return state_.wall; }
    std::int32_t searchId() const { return state_.searchId; }
    void clearSearchId() { state_.searchId = 0; }
    // Back to the program's start (leaving the scene keeps everything).
    void reset() { state_ = {}; }
    bool isRobed(std::int32_t id) const;
    void sortList();
    void openRobeWin(const RedEnvelope& mark);
    bool checkPoint() const;
    int robbableCount() const;

private:
    friend ModelSingleton;
    FestivalFallRedEnvelopeModel() = default;
    void spreadWall();

    struct State {
        std::vector<RedEnvelopeState> states;
        std::vector<std::int32_t> robedIds;
        std::vector<RedEnvelope> wall;
        // The envelope whose takers were asked for last; 0 none.
        std::int32_t searchId = 0;
    };
    State state_;
};
