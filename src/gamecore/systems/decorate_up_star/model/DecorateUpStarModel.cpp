/*
 * Looks up star rows for the three decoration kinds and passes requests and replies between the
 * server and the two windows. The tables sit in one static set, each filled on its first lookup
 * through getConf, on which the other row lookups are built. Once init_protocol_cc has run,
 * onStarState and onResolved find the open windows by their view interfaces and push the news to
 * them; a window that is not open is skipped. For resolving, stacksOnOffer gathers the candidates,
 * resolveTotal values a selection and requestResolve sends it.
 */
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"

#include <algorithm>
#include <optional>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/Value.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarViews.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 26;
constexpr const char* kOwner = "DecorateUpStarModel:";

// An empty optional means not read yet, an empty vector means read and found empty. A missing file
// is therefore not tried again on every lookup.
struct Tables {
    std::optional<std::vector<DecorateUpStarModel::StarRow>> heads, frames, bubbles;
};

Tables& tables() {
    static Tables t;
    return t;
}

std::vector<DecorateUpStarModel::StarRow> readStars(const char* file) {
    std::vector<DecorateUpStarModel::StarRow> out;
    auto rows = tablefile::readList(file, kOwner);
    if (!rows) return out;
    for (const auto& row : *rows) {
        DecorateUpStarModel::StarRow r;
        // A row without a star gets its position counted from 1, so the third row gets 3.
        // getStarConf goes by position and does not consult this field.
        r.star = tablefile::int32(row, "star").value_or(static_cast<int>(out.size()) + 1);
        r.needItemId = tablefile::int32(row, "needItemId").value_or(0);
        r.needItemCnt = tablefile::int32(row, "needItemCnt").value_or(0);
        r.maxProgressVal = tablefile::int32(row, "maxProgressVal").value_or(0);
        r.attrs = tablefile::attributes(row, "attrs");
        out.push_back(std::move(r));
    }
    return out;
}

// The reference points into the slot itself and holds until reload clears the tables.
const std::vector<DecorateUpStarModel::StarRow>& cached(std::optional<std::vector<DecorateUpStarModel::StarRow>>& slot,
                                                        const char* file) {
    if (!slot) slot = readStars(file);
    return *slot;
}

// Gives null both when the window is not open and when it does not implement View, so callers need
// a single check.
template <typename View>
View* openWindow() {
    auto window = UIManager::instance().find_window(View::kWindowName);
    return dynamic_cast<View*>(window.get());
}

}  // namespace

const std::vector<DecorateUpStarModel::StarRow>& DecorateUpStarModel::getConf(int decorateType) {
    auto& t = tables();
    if (decorateType == kHeadIcon) return cached(t.heads, kIconStarFile);
    if (decorateType == kHeadFrame) return cached(t.frames, kIconFrameStarFile);
    return cached(t.bubbles, kBubbleStarFile);
}

const DecorateUpStarModel::StarRow* DecorateUpStarModel::getStarConf(int decorateType, int star) {
    const auto& conf = getConf(decorateType);
    if (star < 1 || star > static_cast<int>(conf.size())) return nullptr;
    return &conf[static_cast<std::size_t>(star - 1)];
}

int DecorateUpStarModel::maxStar(int decorateType) {
    return static_cast<int>(getConf(decorateType).size());
}

const DecorateUpStarModel::StarRow* DecorateUpStarModel::nextStarConf(int decorateType, int star) {
    // With 10 rows, star 0 aims at row 1, star 4 at row 5, and star 10 stays at row 10 because
    // min(11, 10) is 10. A negative star counts as 0. With an empty table the result is star 0,
    // for which getStarConf returns null.
    return getStarConf(decorateType, std::min(std::max(star, 0) + 1, maxStar(decorateType)));
}

std::string_view DecorateUpStarModel::kindName(int decorateType) {
    switch (decorateType) {
        case kHeadIcon: return "头像";
        case kHeadFrame: return "头像框";
        default: return "气泡框";
    }
}

ItemModel::BagList DecorateUpStarModel::stacksOnOffer(int decorateType) {
    ItemModel::BagList out;
    for (int itemId : ItemConfig::getItemIdByResolveType(decorateType)) {
        for (auto& stack : ItemModel::instance().getBagItemsById(itemId)) out.push_back(std::move(stack));
    }
    return out;
}

// Null stacks and items without a resolve row add nothing. Reward ids are not compared, so every
// reward of a row counts: 3 pieces giving 5 each and 4 pieces giving 2 each total 15 + 8 = 23. The
// product is taken in long long to keep large stacks from overflowing an int.
long long DecorateUpStarModel::resolveTotal(const ItemModel::BagList& stacks) {
    long long total = 0;
    for (const auto& stack : stacks) {
        if (!stack) continue;
        const auto* row = ItemConfig::getResolveConf(stack->itemId);
        if (!row) continue;
        for (const auto& reward : row->rewards) total += reward.count * static_cast<long long>(stack->count);
    }
    return total;
}

void DecorateUpStarModel::requestWinData(int decorateType) {
    PacketDispatcher::send_protocol(kSys, 146, {decorateType});
}

void DecorateUpStarModel::requestUpStar(int decorateType) {
    PacketDispatcher::send_protocol(kSys, 147, {decorateType});
}

void DecorateUpStarModel::requestResolve(const ItemModel::BagList& stacks) {
    Value::List batch;
    const auto flush = [&batch] {
        if (batch.empty()) return;
        // The size is taken before the batch is moved away, and the batch is reassigned afterwards
        // because a moved-from list has no dependable content.
        const int n = static_cast<int>(batch.size());
        PacketDispatcher::send_protocol(kSys, 148, {n, Value(std::move(batch))});
        batch = {};
    };
    for (const auto& stack : stacks) {
        if (!stack) continue;
        batch.push_back(Value(Value::Map{{"series", stack->series}, {"count", static_cast<int>(stack->count)}}));
        // 600 stacks go out as 255, 255 and 90. With exactly 255 the closing flush finds an empty
        // batch and sends nothing.
        if (batch.size() == kStacksPerRequest) flush();
    }
    flush();
}

void DecorateUpStarModel::init_protocol_cc() {
    const auto bind = [this](int sub, void (DecorateUpStarModel::*handler)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(
            kSys, sub, [this, handler](const ProtocolArgs& a) { (this->*handler)(a.pack()); });
    };
    // Both replies carry the kind, star and progress in the same layout, so one handler serves
    // them.
    bind(146, &DecorateUpStarModel::onStarState);
    bind(147, &DecorateUpStarModel::onStarState);
    bind(148, &DecorateUpStarModel::onResolved);
}

void DecorateUpStarModel::onStarState(native::NetPacket& packet) {
    // Read whole before anything changes: a short reply is refused by the read.
    const int decorateType = packet.readByte();
    const int star = packet.readByte();
    const int progress = packet.readInt();
    if (auto* win = openWindow<DecorateUpStarWinView>()) win->flushWin(decorateType, star, progress);
}

void DecorateUpStarModel::onResolved(native::NetPacket&) {
    if (auto* win = openWindow<DecorateResolveWinView>()) {
        // The reply's content is not read; the window rebuilds its list from the bag. The list
        // comes first because the total is worked out from the picks over the new stacks.
        win->flushWinData();
        win->flushJingHuaNum();
    }
    if (auto* win = openWindow<DecorateUpStarWinView>()) win->flushItemCount();
}

// References from getConf and row pointers from getStarConf or nextStarConf must not be kept
// across this call.
void DecorateUpStarModel::reload() {
    tables() = {};
}
