/*
 * Reads the chaos-treasure JSON into typed variants through a lazily filled table and answers
 * lookups on it. Parsing is lenient: a missing number mostly becomes a default, and a malformed
 * row becomes an empty entry where its position matters. Lookups go through variants(), which
 * fetches the table, and variant(), which turns a 1-based conf into an index. getIdentifyAttr
 * searches the first variant only.
 */
#include "outside/HunDunMiBaoConf.h"

#include <utility>

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "HunDunMiBaoConf:";

// None means the row has no identifyAttr array; an empty array gives an engaged but empty list.
// getIdentifyAttr relies on this difference, since an empty list still counts as found.
std::optional<std::vector<HunDunMiBaoConf::IdentifyAttr>> attrsOf(const nlohmann::json& row) {
    auto it = row.find("identifyAttr");
    if (it == row.end() || !it->is_array()) return std::nullopt;
    std::vector<HunDunMiBaoConf::IdentifyAttr> out;
    for (const auto& a : *it) {
        if (!a.is_object()) continue;
        HunDunMiBaoConf::IdentifyAttr attr;
        attr.type = tablefile::int32(a, "type").value_or(0);
        attr.color = tablefile::int32(a, "color").value_or(0);
        if (auto v = a.find("value"); v != a.end()) {
            // The value may be an array or a single number; both end up as a list, so 5 is stored
            // like [5]. Array elements that aren't numbers are dropped, which moves later ones
            // forward.
            if (v->is_array()) {
                for (const auto& x : *v) {
                    if (x.is_number()) attr.value.push_back(x.get<double>());
                }
            } else if (v->is_number()) {
                attr.value.push_back(v->get<double>());
            }
        }
        out.push_back(std::move(attr));
    }
    return out;
}

std::optional<AwardRecord> awardOf(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    AwardRecord a;
    a.type = tablefile::int32(j, "type").value_or(0);
    a.id = tablefile::int32(j, "id").value_or(0);
    a.count = tablefile::integer(j, "count").value_or(0);
    a.bind = tablefile::int32(j, "bind").value_or(0);
    return a;
}

void fill(std::vector<HunDunMiBaoConf::Variant>& rows, const nlohmann::json& json) {
    for (const auto& j : json) {
        // A row that is no object still adds a default variant, because variant() finds rows by
        // position: if row 2 were malformed, conf 3 must still reach the third row.
        HunDunMiBaoConf::Variant v;
        if (j.is_object()) {
            v.showShengqiId = tablefile::int32(j, "showShengqiId").value_or(0);
            if (auto d = j.find("DrawConf"); d != j.end() && d->is_array()) {
                for (const auto& dj : *d) {
                    HunDunMiBaoConf::Draw draw;
                    if (dj.is_object()) {
                        draw.LabelId = tablefile::int32(dj, "LabelId").value_or(1);
                        if (auto items = dj.find("DrawItemsConf"); items != dj.end() && items->is_array()) {
                            for (const auto& p : *items) {
                                auto a = awardOf(p);
                                // An entry that is no object is kept as none, so the prizes after
                                // it stay on their board positions.
                                draw.DrawItemsConf.push_back(
                                    a ? std::optional(HunDunMiBaoConf::Prize{*a, attrsOf(p)}) : std::nullopt);
                            }
                        }
                        draw.OneTimeDrawAward = tablefile::awards(dj, "OneTimeDrawAward");
                        draw.TenTimesDrawAward = tablefile::awards(dj, "TenTimesDrawAward");
                        draw.OneTimeDrawNeedYB = tablefile::int32(dj, "OneTimeDrawNeedYB");
                        draw.TenTimesDrawNeedYB = tablefile::int32(dj, "TenTimesDrawNeedYB");
                    }
                    v.DrawConf.push_back(std::move(draw));
                }
            }
            if (auto e = j.find("ExchangeConf"); e != j.end() && e->is_array()) {
                for (const auto& ej : *e) {
                    // Exchange rows are found by item id, not by position, so a malformed one can
                    // be skipped without shifting anything that matters.
                    if (!ej.is_object()) continue;
                    v.ExchangeConf.push_back({tablefile::int32(ej, "itemId").value_or(0),
                                              tablefile::int32(ej, "levelLimit").value_or(0), attrsOf(ej)});
                }
            }
        }
        rows.push_back(std::move(v));
    }
}

LazyTable<std::vector<HunDunMiBaoConf::Variant>>& table() {
    static auto t = LazyTable<std::vector<HunDunMiBaoConf::Variant>>::list(HunDunMiBaoConf::kTableFile, kOwner, fill);
    return t;
}

}  // namespace

const std::vector<HunDunMiBaoConf::Variant>& HunDunMiBaoConf::variants() {
    return table().get();
}

const HunDunMiBaoConf::Variant* HunDunMiBaoConf::variant(int conf) {
    const auto& rows = variants();
    // The test for conf below 1 comes first, as a negative number cast to size_t would become
    // huge. With three rows, conf 1 to 3 map to indices 0 to 2, and 0 or 4 gives nullptr. The
    // pointer leads into the cached table, so don't keep it across reload().
    if (conf < 1 || static_cast<std::size_t>(conf) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(conf - 1)];
}

void HunDunMiBaoConf::reload() { table().reset(); }

std::optional<std::vector<HunDunMiBaoConf::IdentifyAttr>> HunDunMiBaoConf::getIdentifyAttr(int itemId) {
    const auto* first = variant(1);
    if (!first) return std::nullopt;
    if (!first->DrawConf.empty()) {
        for (const auto& p : first->DrawConf.front().DrawItemsConf) {
            // A matching item without attributes doesn't end the search: a later row of the same
            // id, or an exchange row, may still supply them.
            if (p && p->award.id == itemId && p->identifyAttr) return p->identifyAttr;
        }
    }
    for (const auto& e : first->ExchangeConf) {
        if (e.itemId == itemId && e.identifyAttr) return e.identifyAttr;
    }
    return std::nullopt;
}
