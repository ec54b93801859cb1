/*
 * Decodes the two top-ranking messages into the same DisplayEntry records and draws up to three of
 * them as places with a show model. readDisplay and readTowerDisplay take the fields strictly in
 * wire order, since each read moves the packet on. TopThreePlaces looks its widgets up once, and
 * show() then fills or hides each place and leaves the model to showModel.
 */
#include "gamecore/systems/openserver/model/RankDisplay.h"

#include <utility>

#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "native/net/NetPacket.h"

namespace rankdisplay {

namespace {

// The least bytes of an entry: the fixed fields and empty strings.
constexpr std::size_t kEntryBytes = 4 + 2 + 2 + 4 * 6;
// An empty name takes 2 bytes and the seven int32 fields take 28, so a tower entry has at least 30
// bytes. Change this together with the reads in readTowerDisplay.
constexpr std::size_t kTowerEntryBytes = 2 + 4 * 7;

}  // namespace

Display readDisplay(native::NetPacket& pack) {
    Display d;
    d.rankType = pack.readByte();
    const std::size_t n = pack.readCount<std::uint8_t>(kEntryBytes);
    d.list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        DisplayEntry e;
        e.roleId = pack.readInt();
        e.roleName = pack.readString();
        e.guildName = pack.readString();
        e.fightValue = pack.readInt();
        e.moduleId = pack.readInt();
        e.wingId = pack.readInt();
        e.shenBingId = pack.readInt();
        e.level = pack.readInt();
        d.list.push_back(std::move(e));
    }
    return d;
}

// The order differs from readDisplay: the name comes before the id, the weapon before the wing,
// and the fight value last. guildName stays empty and level stays 0.
std::vector<DisplayEntry> readTowerDisplay(native::NetPacket& pack) {
    const std::size_t n = pack.readCount<std::int32_t>(kTowerEntryBytes);
    std::vector<DisplayEntry> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        DisplayEntry e;
        e.roleName = pack.readString();
        e.roleId = pack.readInt();
        e.sex = pack.readInt();
        e.job = pack.readInt();
        e.moduleId = pack.readInt();
        e.shenBingId = pack.readInt();
        e.wingId = pack.readInt();
        e.fightValue = pack.readInt();
        list.push_back(std::move(e));
    }
    return list;
}

void showModel(engine::Widget& holder, const DisplayEntry& entry, WeaponRule rule, float scale) {
    holder.removeAllChildren();
    std::optional<int> weapon = entry.shenBingId;
    // Only −1 under defaultForNone becomes "no value"; under asItComes the −1 itself is passed on.
    if (rule == WeaponRule::defaultForNone && entry.shenBingId == -1) weapon.reset();
    auto model =
        EntityManager::instance().displayModels().createShowPlayerModel(&holder, entry.moduleId, weapon, entry.wingId);
    // The holder was already emptied, so without a model it stays blank rather than showing the
    // previous role.
    if (!model) return;
    model->setScale(scale);
    model->setPosition(engine::Vec2(holder.getContentSize().width / 2.0f, 0.0f));
}

TopThreePlaces::TopThreePlaces(engine::Node& root, Names names) {
    for (int n = 1; n <= 3; ++n) {
        auto& p = places_[static_cast<std::size_t>(n - 1)];
        const std::string k = std::to_string(n);
        p.panel = engine::seekWidgetByName(&root, names.panel + k);
        p.name = engine::seekWidgetByName<engine::Text>(&root, names.name + k);
        p.value = engine::seekWidgetByName<engine::Text>(&root, names.value + k);
        p.holder = engine::seekWidgetByName(&root, names.holder + k);
    }
}

void TopThreePlaces::show(const std::vector<DisplayEntry>& list, const ValueText& value, WeaponRule rule,
                           float scale) const {
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const auto& p = places_[i];
        // A place without its panel is skipped whole, even if its texts were found. With two
        // entries, places 1 and 2 are filled and the panel of place 3 is hidden.
        if (!p.panel) continue;
        if (i >= list.size()) {
            p.panel->setVisible(false);
            continue;
        }
        const auto& e = list[i];
        p.panel->setVisible(true);
        // A player's name goes into a plain label: no markup is read from it.
        if (p.name) p.name->setString(e.roleName);
        // Calling an empty std::function throws, so without a value callback the text is left as
        // it was.
        if (p.value && value) p.value->setString(value(e));
        if (p.holder) showModel(*p.holder, e, rule, scale);
    }
}

}  // namespace rankdisplay
