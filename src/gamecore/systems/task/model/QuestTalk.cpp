/*
 * Turns the two line lists of a talk into one conversation and plays it. merge parses the order
 * string at the end of either list and files the lines under their positions; play then walks the
 * positions from 1 upwards, opening one window per line and handing it the step that shows the
 * next. The walk ends at the first missing position, where the callback runs.
 */
#include "gamecore/systems/task/model/QuestTalk.h"

#include <charconv>
#include <memory>
#include <string_view>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/task/view/TalkDialogNpc.h"
#include "gamecore/systems/task/view/TalkDialogSelf.h"

namespace {

// NPC order numbers above this mark a pet line.
constexpr int kPetLineMark = 30;

std::shared_ptr<NPC> npcInScene(std::optional<int> npcId) {
    if (!npcId) return nullptr;
    return std::dynamic_pointer_cast<NPC>(EntityManager::instance().getNpcById(*npcId));
}

// A strict integer: digits with an optional sign, nothing around them.
std::optional<int> strictInt(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "3a" is caught by comparing ptr
    // with the end. A value too large for int comes back as an error and also yields nullopt.
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::vector<std::optional<int>> orderOf(const std::string& order) {
    std::vector<std::optional<int>> out;
    std::size_t start = 0;
    while (start <= order.size()) {
        const auto comma = order.find(',', start);
        const auto end = comma == std::string::npos ? order.size() : comma;
        std::string_view part(order.data() + start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        // An unreadable part still takes its slot, so the later positions stay paired with their
        // lines: "1,,3" gives 1, nullopt, 3.
        out.push_back(strictInt(part));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

void mergeInto(std::map<int, QuestTalk::Line>& out, const std::vector<std::string>& list, bool npc) {
    // A list holds its lines, then the order string; fewer than two entries hold no line.
    if (list.size() < 2) return;
    const auto order = orderOf(list.back());
    // The last entry is the order string, hence k + 1. A line without a readable position is
    // logged and left out, and the others are kept.
    for (std::size_t k = 0; k + 1 < list.size(); ++k) {
        const std::optional<int> at = k < order.size() ? order[k] : std::nullopt;
        if (!at) {
            Log::logWarn("==== npc对话格式出错");
            continue;
        }
        int kind = npc ? 1 : 2;
        int pos = *at;
        // 32 in the NPC's list becomes a pet line at position 2, while 30 itself is still an NPC
        // line at 30. The hero's list has no such mark.
        if (npc && pos > kPetLineMark) {
            kind = 3;
            pos -= kPetLineMark;
        }
        out[pos] = QuestTalk::Line{kind, list[k]};
    }
}

}  // namespace

// With npcTalks {"A", "B", "1,3"} and selfTalks {"C", "2"} the result is 1 = A, 2 = C, 3 = B.
// Without C, position 2 would be a gap and playing would end after A.
std::map<int, QuestTalk::Line> QuestTalk::merge(const std::vector<std::string>& npcTalks,
                                                const std::vector<std::string>& selfTalks) {
    std::map<int, Line> out;
    mergeInto(out, npcTalks, true);
    mergeInto(out, selfTalks, false);
    return out;
}

void QuestTalk::play(const std::vector<std::string>& npcTalks, const std::vector<std::string>& selfTalks,
                     std::function<void()> callback, std::optional<int> npcId, std::optional<std::string> npcName,
                     bool isFuben) {
    auto npc = npcInScene(npcId);
    if (!isFuben && !npc) {
        Log::logWarn("error: TaskModel:npcTalking 找不到Npc实体");
        return;
    }
    auto lines = std::make_shared<const std::map<int, Line>>(merge(npcTalks, selfTalks));
    if (lines->empty()) {
        if (callback) callback();
        return;
    }
    std::string speaker = npcName ? *npcName : (npc ? npc->getName().value_or("") : std::string{});
    auto hero = EntityManager::instance().get_player_avatar();
    std::string heroName = hero ? hero->getName().value_or("") : std::string{};

    // Shows the line at a position; the first position without one ends the talk.
    auto show = std::make_shared<std::function<void(int)>>();
    // The function captures itself only weakly; a strong capture would be a cycle that keeps it,
    // the lines and the callback alive for good.
    std::weak_ptr<std::function<void(int)>> weakShow = show;
    *show = [lines, callback, npcId, speaker, heroName, weakShow](int pos) {
        auto& ui = UIManager::instance();
        // Both windows are hidden before the lookup, so the last line's window is also closed when
        // the talk ends, ahead of the callback.
        ui.hide_window(TalkDialogSelf::kWindowName);
        ui.hide_window(TalkDialogNpc::kWindowName);
        const auto it = lines->find(pos);
        if (it == lines->end()) {
            if (callback) callback();
            return;
        }
        // Each line's window holds the one strong reference to the next step.
        auto self = weakShow.lock();
        auto next = [self, pos] { (*self)(pos + 1); };
        const Line& line = it->second;
        if (line.kind == 2) {
            if (auto w = TalkDialogSelf::open()) w->setData(TalkDialogData{line.text, next, std::nullopt, heroName, false, std::nullopt});
        } else if (line.kind == 3) {
            if (auto w = TalkDialogNpc::open()) w->setDataEx(line.text, next);
        } else {
            if (auto w = TalkDialogNpc::open()) w->setData(TalkDialogData{line.text, next, npcId, speaker, false, std::nullopt});
        }
    };
    // The first line's window takes over the reference.
    (*show)(1);
}
