#include "gamecore/systems/role/config/RoleConfig.h"

#include <memory>
#include <optional>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "RoleConfig:";

struct Tables {
    std::optional<std::vector<RoleConfig::Decoration>> heads, bubbles, frames;
    std::optional<RoleConfig::ChangeName> changeName;
};

Tables& tables() {
    static Tables t;
    return t;
}

std::vector<RoleConfig::Decoration> readDecorations(const char* file, std::string_view idField) {
    std::vector<RoleConfig::Decoration> out;
    auto rows = tablefile::readList(file, kOwner);
    if (!rows) return out;
    for (const auto& row : *rows) {
        auto id = tablefile::int32(row, idField);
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
    return out;
}

}  // namespace

const std::vector<RoleConfig::Decoration>& RoleConfig::getRoleHeadConf() {
    auto& t = tables();
    if (!t.heads) t.heads = readDecorations(kIconFile, "IconId");
    return *t.heads;
}

const std::vector<RoleConfig::Decoration>& RoleConfig::getBubbleConf() {
    auto& t = tables();
    if (!t.bubbles) t.bubbles = readDecorations(kBubbleFile, "bubbleId");
    return *t.bubbles;
}

const std::vector<RoleConfig::Decoration>& RoleConfig::getIconFrameConf() {
    auto& t = tables();
    if (!t.frames) t.frames = readDecorations(kIconFrameFile, "iconFrameId");
    return *t.frames;
}

const RoleConfig::Decoration* RoleConfig::findHead(int id) {
    for (const auto& d : getRoleHeadConf()) {
        if (d.id == id) return &d;
    }
    return nullptr;
}

const RoleConfig::ChangeName& RoleConfig::getChangeNameConf() {
    auto& t = tables();
    if (!t.changeName) {
        t.changeName = ChangeName{};
        if (auto row = tablefile::readObject(kChangeNameFile, kOwner)) {
            t.changeName->ChangeCd = tablefile::int32(*row, "ChangeCd").value_or(0);
            t.changeName->ItemId = tablefile::int32(*row, "ItemId").value_or(0);
            t.changeName->NeedItemCount = tablefile::int32(*row, "NeedItemCount").value_or(1);
        }
    }
    return *t.changeName;
}

void RoleConfig::reload() {
    tables() = Tables{};
}
