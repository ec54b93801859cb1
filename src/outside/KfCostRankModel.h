// KfCostRankModel, the all-server spending ranking, lies outside the client.
// This stand-in is the least its callers need: its registration method
// registers nothing (a pair it took could hide a later model's handler);
// the requests of the spending-rank page are noted and send nothing; the
// page data, the first place and the likes left are what was handed to it
// (setData, setFirstPlace, setGoodCount), passed on at once to the page
// that shows the ranking, which makes itself known with setPage.
// Game thread only.
// stand-in: outside
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

// The page data of the spending ranking.
struct KfCostRankData {
    struct Row {
        int rankleft = 0;
        int rankRight = 0;
        std::vector<AwardRecord> awards;
    };
    struct ShowModel {
        std::int32_t chenghaoId = 0;
        std::int32_t moduleId = 0;
        std::int32_t shenBingId = 0;
        std::int32_t wingId = 0;
    };
    std::vector<Row> awardList;
    std::int32_t costRank = 0;
    std::int32_t costNum = 0;
    ShowModel showModelData;
};

// The page that shows the spending ranking, as the model's data reaches it.
class KfCostRankPageHook {
public:
    virtual void updateKfCostRankData(const KfCostRankData& data) = 0;
    virtual void updateMyRank(std::optional<int> rank, std::int32_t amount) = 0;
    virtual void updataKfFirstNameAndGuild(const std::string& name, const std::string& guildName, int sex) = 0;
    // The like button's red dot from getGoodCount().
    virtual void flushGoodBtnRedPoint() = 0;

protected:
    ~KfCostRankPageHook() = default;
};

class KfCostRankModel : public ModelSingleton<KfCostRankModel> {
public:
    // Registers nothing.
    void init_protocol_cc() {}

    // Reset: the data handed to it is forgotten.
    void fini() {
        data_.reset();
        goodCount_ = 0;
    }

    void requestKfCostRankData() { StandInCalls::note("KfCostRankModel::requestKfCostRankData"); }
    void requestKfCostRankRankData(int page) { StandInCalls::note("KfCostRankModel::requestKfCostRankRankData", page); }
    void requestKfCostRankGood() { StandInCalls::note("KfCostRankModel::requestKfCostRankGood"); }

    // The first place's body model: 0 when nobody is ranked, none before any data.
    std::optional<int> getFirstModelId() const {
        if (!data_) return std::nullopt;
        return data_->showModelData.moduleId;
    }
    // The likes left (0 before any data).
    int getGoodCount() const { return goodCount_; }

    // The shown spending-rank page (none when it is hidden or gone).
    void setPage(KfCostRankPageHook* page) { page_ = page; }
    KfCostRankPageHook* page() const { return page_; }

    void setData(const KfCostRankData& data) {
        data_ = data;
        if (page_) {
            page_->updateKfCostRankData(*data_);
            page_->updateMyRank(data_->costRank, data_->costNum);
        }
    }
    void setFirstPlace(const std::string& name, const std::string& guildName, int sex) {
        if (page_) page_->updataKfFirstNameAndGuild(name, guildName, sex);
    }
    void setGoodCount(int count) {
        goodCount_ = count;
        if (page_) page_->flushGoodBtnRedPoint();
    }

private:
    friend ModelSingleton;
    KfCostRankModel() = default;

    std::optional<KfCostRankData> data_;
    int goodCount_ = 0;
    KfCostRankPageHook* page_ = nullptr;
};
