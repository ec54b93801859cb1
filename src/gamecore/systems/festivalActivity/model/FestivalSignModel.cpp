/*
 * Holds the sign-in state the server last sent and answers questions about it, next to three
 * config tables loaded on first use. Each (150, 101) passes through `setSignData`, which swaps the
 * state whole and then refreshes the page, the red dot and the box window. Requests change no sign
 * or box state locally; what they did shows up only with the next message. Days and boxes are
 * numbered from 1 in the lookups and stored from position 0.
 */
#include "gamecore/systems/festivalActivity/model/FestivalSignModel.h"

#include <algorithm>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "engine/ui/Button.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalSignLayer.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kSignOwner = "FestivalSignModel:";

// After loading, `days` has `kDays` entries and `boxes` has `kBoxes`, whatever the files contain.
// A box without a row is an empty optional, so it stays distinct from a row that needs 0 days.
struct SignTables {
    std::vector<FestivalSignDay> days;
    std::vector<std::optional<FestivalSignBoxRow>> boxes;
    std::optional<FestivalSignPrice> price;
};

// The row of key "k" of an object table, or none.
const nlohmann::json* keyedRow(const std::optional<nlohmann::json>& json, int k) {
    // Null covers a file that gave no object, a missing key and a row that is not an object. The
    // result points into `json`, which must outlive its use.
    if (!json) return nullptr;
    const auto it = json->find(std::to_string(k));
    return it != json->end() && it->is_object() ? &*it : nullptr;
}

const SignTables& signTables() {
    // Built once, on the first call, and kept until the program ends, so the pointers and
    // references the getters return stay valid.
    static const SignTables t = [] {
        SignTables t;
        const auto days = tablefile::readObject(FestivalSignModel::kSignFile, kSignOwner);
        for (int i = 1; i <= FestivalSignModel::kDays; ++i) {
            FestivalSignDay d;
            if (const auto* r = keyedRow(days, i)) {
                d.vip = tablefile::int32(*r, "vip").value_or(0);
                d.awards = tablefile::awards(*r, "awards");
            }
            // Pushed even without a row, so that day i always sits at position i - 1.
            t.days.push_back(std::move(d));
        }
        const auto boxes = tablefile::readObject(FestivalSignModel::kBoxFile, kSignOwner);
        for (int i = 1; i <= FestivalSignModel::kBoxes; ++i) {
            if (const auto* r = keyedRow(boxes, i)) {
                t.boxes.push_back(FestivalSignBoxRow{tablefile::int32(*r, "needDay").value_or(0),
                                                     tablefile::awards(*r, "awards")});
            } else {
                // The empty entry holds the place: with row 2 missing, box 3 is still found at
                // position 2.
                t.boxes.emplace_back();
            }
        }
        const auto all = tablefile::readObject(FestivalSignModel::kPriceFile, kSignOwner);
        if (const auto* r = keyedRow(all, 1)) {
            const auto it = r->find("needMoney");
            // Only the first element of `needMoney` counts; without a usable one the price stays
            // empty.
            if (it != r->end() && it->is_array() && !it->empty() && (*it)[0].is_object()) {
                t.price = FestivalSignPrice{tablefile::int32((*it)[0], "type").value_or(0),
                                            tablefile::int32((*it)[0], "value").value_or(0)};
            }
        }
        return t;
    }();
    return t;
}

}  // namespace

void FestivalSignModel::init_fuli_cc() {
    PacketDispatcher::register_protocol_callback(150, 101, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        // The current day is also the length of the day list: 3 is followed by three day states,
        // then a count byte and that many box states.
        const int cur = in.readByte();
        std::vector<int> days;
        days.reserve(in.checkCount(static_cast<std::uint64_t>(cur), 1));
        for (int i = 0; i < cur; ++i) days.push_back(in.readByte());
        const auto m = in.readCount<std::uint8_t>(1);
        std::vector<int> boxes;
        boxes.reserve(m);
        for (std::size_t i = 0; i < m; ++i) boxes.push_back(in.readByte());
        instance().setSignData(cur, std::move(days), std::move(boxes));
    });
    FestivalSignLayer::registerPage();
}

void FestivalSignModel::requestSign(int day) const { PacketDispatcher::send_protocol(150, 101, {day}); }

void FestivalSignModel::requestGetSignMonthAward(int index) {
    PacketDispatcher::send_protocol(150, 107, {index});
    // The flag is not tied to a particular reply: whichever (150, 101) comes next plays the sound
    // and clears it.
    state_.sound = true;
}

void FestivalSignModel::setSignData(int cur_day, std::vector<int> sign_state, std::vector<int> leiji_state) {
    // Replaced before the refreshes below, so that whatever they read through the getters is
    // already the new state.
    state_.sign = FestivalSignState{cur_day, std::move(sign_state), std::move(leiji_state)};
    if (auto* host = eventPageHost(FestivalActivityModel::kWindowName)) {
        if (EventPage* page = host->getCurrentLayer()) page->update(host->getCurrentId().value_or(0));
    }
    FestivalActivityModel::instance().checkShowRedPoint();
    if (auto win = FestivalBoxTipsWin::find()) win->onGetSuccess();
    if (state_.sound) {
        AudioManager::instance().playEffect(SoundConfig::getaward);
        state_.sound = false;
    }
}

std::optional<int> FestivalSignModel::dayState(int day) const {
    // Checked against both the current day and the list's size, since `setSignData` accepts them
    // without comparing. With `cur_day` 3 and states {2, 0, 1}, day 2 gives 0 and day 4 gives
    // none.
    if (!state_.sign || day < 1 || day > state_.sign->cur_day || day > static_cast<int>(state_.sign->sign_state.size())) {
        return std::nullopt;
    }
    return state_.sign->sign_state[static_cast<std::size_t>(day - 1)];
}

std::optional<int> FestivalSignModel::boxState(int index) const {
    if (!state_.sign || index < 1 || index > static_cast<int>(state_.sign->leiji_state.size())) return std::nullopt;
    return state_.sign->leiji_state[static_cast<std::size_t>(index - 1)];
}

// An empty `dayState` never equals 2, so this is false before the first message, and
// `checkRedPoint` is then true.
bool FestivalSignModel::GetHasSign() const { return state_.sign && dayState(state_.sign->cur_day) == 2; }

int FestivalSignModel::GetSignTimes() const {
    if (!state_.sign) return 0;
    // Counts signed days over the whole list, consecutive or not: {2, 0, 2, 1} gives 2.
    return static_cast<int>(std::count(state_.sign->sign_state.begin(), state_.sign->sign_state.end(), 2));
}

bool FestivalSignModel::GetHasBoxCanGet() const {
    return state_.sign && std::find(state_.sign->leiji_state.begin(), state_.sign->leiji_state.end(), 1) != state_.sign->leiji_state.end();
}

const FestivalSignBoxRow* FestivalSignModel::getMonthRewardByIndex(int index) const {
    const auto& boxes = signTables().boxes;
    if (index < 1 || index > static_cast<int>(boxes.size())) return nullptr;
    const auto& row = boxes[static_cast<std::size_t>(index - 1)];
    // Null means either an index outside the boxes or a box with no row in the table.
    return row ? &*row : nullptr;
}

int FestivalSignModel::GetOpenBoxNeedDay(int index) const {
    const auto* row = getMonthRewardByIndex(index);
    // 0 stands for a missing box as well as for a row without `needDay`; callers that must tell
    // them apart use `getMonthRewardByIndex`.
    return row ? row->needDay : 0;
}

const std::vector<FestivalSignDay>& FestivalSignModel::getAllSignConf() const { return signTables().days; }

const FestivalSignDay* FestivalSignModel::day(int index) const {
    const auto& days = signTables().days;
    if (index < 1 || index > static_cast<int>(days.size())) return nullptr;
    return &days[static_cast<std::size_t>(index - 1)];
}

std::optional<FestivalSignPrice> FestivalSignModel::makeUpPrice() const { return signTables().price; }

void FestivalSignModel::setButtonState(engine::Button& button, bool b) {
    button.setVisible(true);
    button.setTouchEnabled(b);
    button.setBright(b);
    // Greying is the inverse of `b`; touch, brightness, grey and title colour are all set on each
    // call, so a button can be switched back and forth.
    engineUIHelper::setIsGray(!b, &button);
    const ColorRGB c = b ? CommonColor::TEXT_TITLE_COLOR : CommonColor::TEXT_COLOR_WHITE;
    button.setTitleColor(engine::Color3B(c.r, c.g, c.b));
}
