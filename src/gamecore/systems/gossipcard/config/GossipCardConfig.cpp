/*
 * Turns four JSON files into typed rows and answers lookups on them. The fill functions do the
 * parsing; each is handed to a LazyTable kept in a function-local static, and the public getters
 * reach the rows through those tables. Lookups by deck and position go by vector index, so the
 * parsers must keep order and leave no gaps, while lookups by id compare fields row by row. A
 * lookup that finds nothing answers with a default instead of failing. References and pointers
 * handed out lead into the tables, so do not hold them across reload().
 */
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

using json = nlohmann::json;
constexpr const char* kGcOwner = "GossipCardConfig:";

using Sets = std::vector<GossipCardConfig::SetRow>;
using Cards = std::vector<GossipCardConfig::CardRow>;
using Decks = std::vector<std::vector<GossipCardConfig::PosGrades>>;

// The double is asked for only when the int32 read yields nothing, and the cast drops its
// fraction, so 2.7 becomes 2. The calls here leave fallback at 0, so an absent field cannot be
// told from a stored 0.
int gcInt(const json& row, std::string_view key, int fallback = 0) {
    if (auto v = tablefile::int32(row, key)) return *v;
    if (auto d = tablefile::number(row, key)) return static_cast<int>(*d);
    return fallback;
}

// Null stands for a row that is no object, a missing key and a value that is no array alike, so
// callers need a single test. The pointer leads into row and must not outlive it.
const json* gcList(const json& row, std::string_view key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it != row.end() && it->is_array() ? &*it : nullptr;
}

// Entries that are not strings are dropped, so an index in the result can differ from the index in
// the JSON list.
std::vector<std::string> gcTexts(const json& row, std::string_view key) {
    std::vector<std::string> out;
    if (const auto* list = gcList(row, key)) {
        for (const auto& line : *list) {
            if (line.is_string()) out.push_back(line.get<std::string>());
        }
    }
    return out;
}

// Rows are appended in file order and duplicate ids are kept; the lookup by id then finds the
// first of them.
void fillSets(Sets& sets, const json& list) {
    for (const auto& row : list) {
        const auto id = row.is_object() ? tablefile::int32(row, "id") : std::nullopt;
        if (!id) {
            Log::logError(kGcOwner, "gossipcardSetConf row without an id left out");
            continue;
        }
        GossipCardConfig::SetRow out;
        out.id = *id;
        out.name = tablefile::text(row, "name").value_or("");
        out.wearCond = tablefile::text(row, "wearCond").value_or("");
        out.iconId = gcInt(row, "iconId");
        if (const auto* tiers = gcList(row, "setAddConf")) {
            for (const auto& tier : *tiers) {
                if (!tier.is_object()) continue;
                // The values are matched to SetTier by position, so they must follow the order of
                // its members. A tier without minCount gets 0 and then answers only to a count of
                // 0.
                out.setAddConf.push_back({gcInt(tier, "minCount"), gcTexts(tier, "activateDesc"),
                                          tablefile::attributes(tier, "setAttrs"), gcInt(tier, "setIconId")});
            }
        }
        sets.push_back(std::move(out));
    }
}

// Only the id is required. The other fields fall back to 0 or empty text, so a card without
// gossipcardSetId is kept under set 0.
void fillCards(Cards& cards, const json& list) {
    for (const auto& row : list) {
        const auto id = row.is_object() ? tablefile::int32(row, "id") : std::nullopt;
        if (!id) {
            Log::logError(kGcOwner, "gossipcardConf row without an id left out");
            continue;
        }
        GossipCardConfig::CardRow out;
        out.id = *id;
        out.name = tablefile::text(row, "name").value_or("");
        out.pos = gcInt(row, "pos");
        out.gossipcardSetId = gcInt(row, "gossipcardSetId");
        out.iconId = gcInt(row, "iconId");
        out.itemIcon = gcInt(row, "itemIcon");
        out.minLevel = gcInt(row, "minLevel");
        out.masterAttrs = tablefile::attributes(row, "masterAttrs");
        if (const auto* slaves = gcList(row, "slaveAttrs")) {
            for (const auto& s : *slaves) {
                if (!s.is_object()) continue;
                GossipCardConfig::SlaveAttr a;
                a.attrType = gcInt(s, "attrType");
                a.weight = gcInt(s, "weight");
                // The range is a pair of low and high: [5, 12] gives low 5 and high 12, while [5]
                // gives low 5 and leaves high at 0. Each end is tested by itself, so one bad value
                // does not lose the other.
                if (const auto* range = gcList(s, "attrValue")) {
                    if (range->size() > 0 && (*range)[0].is_number()) a.low = (*range)[0].get<double>();
                    if (range->size() > 1 && (*range)[1].is_number()) a.high = (*range)[1].get<double>();
                }
                out.slaveAttrs.push_back(a);
            }
        }
        out.addGualingValue = gcInt(row, "addGualingValue");
        cards.push_back(std::move(out));
    }
}

// buguaConf is a list of decks (deck 1 first) or an object keyed by deck.
void fillBugua(Decks& decks, const json& list) {
    // The place in the vector is the deck number less one, so an entry without psIdConf still
    // pushes an empty deck to keep the later ones in place. An object is walked in the text order
    // of its keys, and that order, not the key itself, numbers the decks.
    for (const auto& deck : list) {
        std::vector<GossipCardConfig::PosGrades> positions;
        if (const auto* ps = gcList(deck, "psIdConf")) {
            for (const auto& pos : *ps) {
                GossipCardConfig::PosGrades grades;
                if (const auto* rows = gcList(pos, "buguaPosConf")) {
                    for (const auto& g : *rows) {
                        if (!g.is_object()) continue;
                        grades.push_back({gcInt(g, "index"), gcInt(g, "needGualingValue"),
                                          gcInt(g, "successProbability"), tablefile::attributes(g, "Attributes")});
                    }
                }
                // Pushed even when no grades were read, since the index is the position less one
                // and a gap would shift the positions behind it.
                positions.push_back(std::move(grades));
            }
        }
        decks.push_back(std::move(positions));
    }
}

// The vice deck's opening level: the second value of the first row's activeCond.
void fillViceLevel(int& level, const json& list) {
    // An empty list leaves level as it came in and logs nothing here. A condition of [3, 80] sets
    // the level to 80; one with fewer than two values, or with a second that is no number, is
    // logged and leaves level alone.
    if (list.empty()) return;
    if (const auto* cond = gcList(list[0], "activeCond"); cond && cond->size() > 1 && (*cond)[1].is_number()) {
        level = (*cond)[1].get<int>();
    } else {
        Log::logError(kGcOwner, "gossipcardSystemConf names no vice deck level");
    }
}

// The static is built on the first call, which avoids any dependence on initialisation order
// between source files. It is returned by mutable reference because reload() has to reset it.
LazyTable<Sets>& setsTable() {
    static auto t = LazyTable<Sets>::list(GossipCardConfig::kSetFile, kGcOwner, fillSets);
    return t;
}

LazyTable<Cards>& cardsTable() {
    static auto t = LazyTable<Cards>::list(GossipCardConfig::kCardFile, kGcOwner, fillCards);
    return t;
}

LazyTable<Decks>& buguaTable() {
    static auto t = LazyTable<Decks>::list(GossipCardConfig::kBuguaFile, kGcOwner, fillBugua);
    return t;
}

LazyTable<int>& viceLevelTable() {
    static auto t = LazyTable<int>::list(GossipCardConfig::kSystemFile, kGcOwner, fillViceLevel);
    return t;
}

const Sets& gcSets() {
    return setsTable().get();
}
const Cards& gcCards() {
    return cardsTable().get();
}
const Decks& gcBugua() {
    return buguaTable().get();
}

// Compares for equality, not for the highest tier reached: with tiers 3, 5 and 8 a count of 4
// gives null. Callers holding 4 cards must ask for 3 themselves. An unknown set comes back as the
// empty row, so the loop simply does not run.
const GossipCardConfig::SetTier* gcTier(int setId, int count) {
    for (const auto& tier : GossipCardConfig::getGossipCardSetConfBySetId(setId).setAddConf) {
        if (tier.minCount == count) return &tier;
    }
    return nullptr;
}

// Position 1 is element 0. An unknown deck arrives here as an empty vector, so the size test
// covers it too and null means either a bad deck or a bad position.
const GossipCardConfig::PosGrades* gcGrades(int cardIndex, int posIndex) {
    const auto& positions = GossipCardConfig::getBuguaConfByCardIndex(cardIndex);
    if (posIndex < 1 || static_cast<std::size_t>(posIndex) > positions.size()) return nullptr;
    return &positions[static_cast<std::size_t>(posIndex - 1)];
}

}  // namespace

int GossipCardConfig::getViceCardOpenLevel() {
    return viceLevelTable().get();
}

const std::vector<GossipCardConfig::SetRow>& GossipCardConfig::getGossipCardSetConf() { return gcSets(); }

// kNone is static so that the reference stays valid after the return. Its id is 0, which callers
// can test to recognise a miss.
const GossipCardConfig::SetRow& GossipCardConfig::getGossipCardSetConfBySetId(int setId) {
    static const SetRow kNone;
    for (const auto& row : gcSets()) {
        if (row.id == setId) return row;
    }
    return kNone;
}

AttributeList GossipCardConfig::getGossipCardSetAttr(int setId, int count) {
    const auto* tier = gcTier(setId, count);
    return tier ? tier->setAttrs : AttributeList{};
}

int GossipCardConfig::getGossipCardSetIcon(int setId, int count) {
    const auto* tier = gcTier(setId, count);
    return tier ? tier->setIconId : 0;
}

// If two cards of the set share a position, the later row in the table replaces the earlier. A
// position without a card has no key.
std::map<int, const GossipCardConfig::CardRow*> GossipCardConfig::getGossipCardListBySetId(int setId) {
    std::map<int, const CardRow*> out;
    for (const auto& row : gcCards()) {
        if (row.gossipcardSetId == setId) out[row.pos] = &row;
    }
    return out;
}

// The fallback to set 1 covers only an unknown card; a known card whose set has no row yields the
// empty row.
const GossipCardConfig::SetRow& GossipCardConfig::getGossipCardSetConfByCardId(int id) {
    const auto* card = getGossipCardById(id);
    return getGossipCardSetConfBySetId(card ? card->gossipcardSetId : 1);
}

const GossipCardConfig::CardRow* GossipCardConfig::getGossipCardById(int id) {
    for (const auto& row : gcCards()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// A card with iconId 12 gives "icon/gossipcard/12.png". The path is built from the number alone;
// whether the picture exists is not checked.
std::string GossipCardConfig::getIconById(int id) {
    const auto* card = getGossipCardById(id);
    return std::string(ICON_PATH) + std::to_string(card ? card->iconId : 1) + ".png";
}

// An unknown card and a card worth nothing both give 0.
int GossipCardConfig::getAddGualingValueBy(int id) {
    const auto* card = getGossipCardById(id);
    return card ? card->addGualingValue : 0;
}

const std::vector<GossipCardConfig::PosGrades>& GossipCardConfig::getBuguaConfByCardIndex(int index) {
    static const std::vector<PosGrades> kNone;
    const auto& decks = gcBugua();
    // The test for index below 1 must come first: cast to size_t, a negative index would turn into
    // a huge value.
    if (index < 1 || static_cast<std::size_t>(index) > decks.size()) return kNone;
    return decks[static_cast<std::size_t>(index - 1)];
}

const GossipCardConfig::GradeRow* GossipCardConfig::getCardPosGradeConf(int cardIndex, int posIndex, int gradeIndex) {
    const auto* grades = gcGrades(cardIndex, posIndex);
    if (!grades) return nullptr;
    for (const auto& row : *grades) {
        if (row.index == gradeIndex) return &row;
    }
    return nullptr;
}

// Counts the grade rows instead of looking for the largest index. Five rows give 5, which is also
// the top grade as long as the rows are numbered 1 to 5.
int GossipCardConfig::getCardPosMaxGrade(int cardIndex, int posIndex) {
    const auto* grades = gcGrades(cardIndex, posIndex);
    return grades ? static_cast<int>(grades->size()) : 0;
}

// A table added to this file needs its reset here as well, or it would keep its old rows after a
// reload.
void GossipCardConfig::reload() {
    setsTable().reset();
    cardsTable().reset();
    buguaTable().reset();
    viceLevelTable().reset();
}
