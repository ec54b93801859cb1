/*
 * Loads seven JSON tables of stages and stars and answers lookups by feature id. The first lookup
 * reads every file listed in lines() into one constant map, and later calls only search that map.
 * The getters go through line(), which gives null for an unknown id, and turn that into an empty
 * optional or -1. Stages and stars are found by their position in the table, counted from 0.
 */
#include "gamecore/systems/shenluo/config/ShenLuoConfig.h"

#include <map>

#include "config/TableFile.h"

namespace {

ShenLuoConfig::Line loadWebLine(const char* file) {
    ShenLuoConfig::Line line;
    auto doc = tablefile::readObject(file, "ShenLuoConfig:");
    // An unreadable file gives a line of zeros with no stages, and it still enters the map. Its
    // item getters therefore answer 0, while an unknown id answers nothing.
    if (!doc) return line;
    line.needStep = tablefile::int32(*doc, "needStep").value_or(0);
    line.processId = tablefile::int32(*doc, "processId").value_or(0);
    line.stepItemId = tablefile::int32(*doc, "stepItemId").value_or(0);
    if (auto it = doc->find("stepconf"); it != doc->end() && it->is_array()) {
        for (const auto& r : *it) {
            // A row that is not an object is left out, so the rows after it move down one
            // position, and lookups go by position.
            if (!r.is_object()) continue;
            ShenLuoConfig::Stage st;
            st.step = tablefile::int32(r, "step").value_or(0);
            st.stepCount = tablefile::int32(r, "stepCount").value_or(0);
            if (auto s = r.find("starconf"); s != r.end() && s->is_array()) {
                for (const auto& t : *s) {
                    if (!t.is_object()) continue;
                    // The values are given in the order of Star's fields; reordering that struct
                    // would silently mix up the three numbers.
                    st.starconf.push_back({tablefile::int32(t, "star").value_or(0), tablefile::attributes(t, "attrs"),
                                           tablefile::int32(t, "processCount").value_or(0),
                                           tablefile::int32(t, "processMax").value_or(0)});
                }
            }
            line.stepconf.push_back(std::move(st));
        }
    }
    return line;
}

const std::map<int, ShenLuoConfig::Line>& webTables() {
    // Built once on first use and never changed afterwards, so pointers handed out by line() stay
    // valid while the program runs.
    static const std::map<int, ShenLuoConfig::Line> all = [] {
        std::map<int, ShenLuoConfig::Line> m;
        for (const auto& info : ShenLuoConfig::lines()) m.emplace(info.sysId, loadWebLine(info.file));
        return m;
    }();
    return all;
}

}  // namespace

const std::array<ShenLuoConfig::LineInfo, 7>& ShenLuoConfig::lines() {
    // The order sets the line index and does not follow the feature ids: 9 stands third and 8
    // fourth.
    static const std::array<LineInfo, 7> l = {{
        {6, "坐骑", 1000, "res/data/config/mounts/mountshenluoconf.json"},
        {7, "仙羽", 1000, "res/data/config/wing/wingshenluoconf.json"},
        {9, "神兵", 1001, "res/data/config/shenbing/shenbingshenluoconf.json"},
        {8, "灵宠", 1000, "res/data/config/pet/petshenluoconf.json"},
        {10, "法器", 1000, "res/data/config/faqi/faqishenluoconf.json"},
        {11, "剑气", 1000, "res/data/config/zhanqi/zhanqishenluoconf.json"},
        {12, "影迹", 1000, "res/data/config/yingji/yingjishenluoconf.json"},
    }};
    return l;
}

std::optional<int> ShenLuoConfig::lineIndexOf(int sysId) {
    for (std::size_t i = 0; i < lines().size(); ++i) {
        // The index counts from 1, so feature id 6 gives 1 and feature id 8 gives 4.
        if (lines()[i].sysId == sysId) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

const ShenLuoConfig::Line* ShenLuoConfig::line(int sysId) {
    const auto& all = webTables();
    auto it = all.find(sysId);
    return it == all.end() ? nullptr : &it->second;
}

std::optional<int> ShenLuoConfig::getShenLuoNeedStep(int sysId) {
    const Line* l = line(sysId);
    return l ? std::optional(l->needStep) : std::nullopt;
}
std::optional<int> ShenLuoConfig::getShenLuoProcessId(int sysId) {
    const Line* l = line(sysId);
    return l ? std::optional(l->processId) : std::nullopt;
}
std::optional<int> ShenLuoConfig::getShenLuoStepItemId(int sysId) {
    const Line* l = line(sysId);
    return l ? std::optional(l->stepItemId) : std::nullopt;
}

// Stage 0 is the first row, and the row's own step field is not consulted. The caller receives a
// copy of the whole stage, stars included.
std::optional<ShenLuoConfig::Stage> ShenLuoConfig::getShenLuoStapeConfByStage(int stage, int sysId) {
    const Line* l = line(sysId);
    if (!l || stage < 0 || stage >= static_cast<int>(l->stepconf.size())) return std::nullopt;
    return l->stepconf[static_cast<std::size_t>(stage)];
}

std::optional<ShenLuoConfig::Star> ShenLuoConfig::getShenLuoStarConfByStageAndStar(int stage, int star, int sysId) {
    const Line* l = line(sysId);
    if (!l || stage < 0 || stage >= static_cast<int>(l->stepconf.size())) return std::nullopt;
    const auto& stars = l->stepconf[static_cast<std::size_t>(stage)].starconf;
    // Stars count from 0 as well: with nine entries, 0 to 8 are valid and 9 gives nothing.
    if (star < 0 || star >= static_cast<int>(stars.size())) return std::nullopt;
    return stars[static_cast<std::size_t>(star)];
}

int ShenLuoConfig::lastStage(int sysId) {
    const Line* l = line(sysId);
    // The size becomes an int before 1 is subtracted, so a line without stages gives -1 and not a
    // huge unsigned number. An unknown id gives the same -1.
    return l ? static_cast<int>(l->stepconf.size()) - 1 : -1;
}
