/*
 * Fills four tables from JSON files on demand and hands out references into them. The three
 * decoration tables go through one row reader and differ only in their file and id field, while
 * the rename record is a single object with a filler of its own. Each table sits in a
 * function-local static, so it is constructed when first asked for, and the public getters merely
 * forward to it.
 */
#include "gamecore/systems/role/config/RoleConfig.h"

#include <memory>
#include <optional>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "RoleConfig:";

using Decorations = std::vector<RoleConfig::Decoration>;

void fillDecorations(Decorations& out, const nlohmann::json& rows, const char* file, std::string_view idField) {
    for (const auto& row : rows) {
        auto id = tablefile::int32(row, idField);
        // Only the id is mandatory: the text fields below fall back to empty strings. Repeated ids
        // are not filtered, so both rows stay in file order.
        if (!id) {
            Log::logError(kOwner, file, "has a row without", idField, "; left out");
            continue;
        }
        RoleConfig::Decoration d;
        d.id = *id;
        d.title = tablefile::text(row, "title").value_or("");
        d.describe = tablefile::text(row, "describe").value_or("");
        d.condTip = tablefile::text(row, "condTip").value_or("");
        d.Attributes = tablefile::attributes(row, "Attributes");
        out.push_back(std::move(d));
    }
}

// A decoration table whose rows are named by the id field.
LazyTable<Decorations> decorations(const char* file, const char* idField) {
    // Both names are captured as bare pointers and used whenever the table is read, so they must
    // have static lifetime, as the constants and literals passed here do.
    return LazyTable<Decorations>([file, idField](Decorations& out) {
        if (auto rows = tablefile::readList(file, kOwner)) fillDecorations(out, *rows, file, idField);
    });
}

LazyTable<Decorations>& heads() {
    static auto t = decorations(RoleConfig::kIconFile, "IconId");
    return t;
}

LazyTable<Decorations>& bubbles() {
    static auto t = decorations(RoleConfig::kBubbleFile, "bubbleId");
    return t;
}

LazyTable<Decorations>& frames() {
    static auto t = decorations(RoleConfig::kIconFrameFile, "iconFrameId");
    return t;
}

void fillChangeName(RoleConfig::ChangeName& c, const nlohmann::json& row) {
    c.ChangeCd = tablefile::int32(row, "ChangeCd").value_or(0);
    c.ItemId = tablefile::int32(row, "ItemId").value_or(0);
    c.NeedItemCount = tablefile::int32(row, "NeedItemCount").value_or(1);
}

LazyTable<RoleConfig::ChangeName>& changeName() {
    static auto t = LazyTable<RoleConfig::ChangeName>::object(RoleConfig::kChangeNameFile, kOwner, fillChangeName);
    return t;
}

}  // namespace

const std::vector<RoleConfig::Decoration>& RoleConfig::getRoleHeadConf() {
    return heads().get();
}

const std::vector<RoleConfig::Decoration>& RoleConfig::getBubbleConf() {
    return bubbles().get();
}

const std::vector<RoleConfig::Decoration>& RoleConfig::getIconFrameConf() {
    return frames().get();
}

const RoleConfig::Decoration* RoleConfig::findHead(int id) {
    // The first match wins when an id is repeated. The pointer leads into the shared table, so
    // don't keep it across reload().
    for (const auto& d : getRoleHeadConf()) {
        if (d.id == id) return &d;
    }
    return nullptr;
}

const RoleConfig::ChangeName& RoleConfig::getChangeNameConf() {
    return changeName().get();
}

void RoleConfig::reload() {
    heads().reset();
    bubbles().reset();
    frames().reset();
    changeName().reset();
}
