/*
 * Finds the folder that holds the client's resources and reads JSON tables from it.
 * chooseResourceRoot takes the folder named by the option or else climbs from the program's own
 * place, and both ways accept a folder by the same holdsResources test. tablePath and readTable
 * then turn a relative name into a path and a parsed value. checkTables walks the list from
 * makeNeeded and stops at the first table that cannot be read, so that a gap shows by name and use
 * and not later as an empty answer.
 */
#include "tools/devserver/DevTables.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/ResourcePaths.h"
#include "gamecore/config/JingjieConfig.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/clothes/config/ClothesConfig.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/fuli/config/FuLiConfig.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/market/config/MarketConfig.h"
#include "tools/devserver/DevActivity.h"
#include "tools/devserver/DevBoards.h"
#include "tools/devserver/DevBringUp.h"
#include "tools/devserver/DevDungeon.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevMarry.h"
#include "tools/devserver/DevQuests.h"
#include "tools/devserver/DevSkills.h"
#include "tools/devserver/DevSoloDungeons.h"
#include "tools/devserver/DevTimedScenes.h"
#include "tools/devserver/DevTitles.h"

namespace devserver {

namespace fs = std::filesystem;

namespace {

// The error code overload makes a missing or unreadable folder count as false instead of throwing.
bool holdsResources(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "res" / "data" / "config", ec);
}

// The folder as given, absolute, without a trailing separator.
fs::path plain(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::absolute(folder, ec);
    if (ec) p = folder;
    p = p.lexically_normal();
    // Normalising "/a/res/" keeps the last separator, which leaves filename() empty. Without this
    // step the comparison with "res" in resourceRootOf would fail for such a path.
    if (p.filename().empty() && p.has_parent_path()) p = p.parent_path();
    return p;
}

std::vector<NeededTable> makeNeeded() {
    // The file names below are appended with no separator between, so each kDir has to end in one.
    const std::string welfare = FuLiConfig::kDir;
    const std::string equip = EquipConfig::kDir;
    return {
        // The server's own readers.
        {kFeatureTableFile, "the features a level opens"},
        {kSkillOpenFile, "the hero's skill list"},
        {kLinglongTableFile, "the linglong illusion board"},
        {kCaveTableFile, "the dragon-cave board"},
        {kChildBlessTableFile, "the child's advance"},
        {kSealBlessTableFile, "the curse seal's advance"},
        {kMarryTableFile, "the marriage"},
        {kMarryRingTableFile, "the marriage ring"},
        {kRingLookTableFile, "the ring's transformations"},
        {kWeddingPartyTableFile, "the banquet"},
        {kCoupleTrialTableFile, "the couple trial"},
        {kActivityTableFile, "the timed activities' hours"},
        {DevTimedScenes::kFyysTableFile, "the sealed beast's award grades"},
        {DevTimedScenes::kBaguaTableFile, "the bagua realm's boss"},
        {DevSoloDungeons::kTreasureTableFile, "the treasure waves' monsters and awards"},
        {kDailyRingTableFile, "the daily rings' awards"},
        {kWeeklyRingTableFile, "the weekly rings"},
        {kExpDungeonTableFile, "the experience dungeon's claim prices"},
        // The client's tables that the world's answers are made of.
        {ItemConfig::pagePath(0), "the bag, the shops and every item given"},
        {equip + "StrengthenLevel1.json", "the equipment's strengthening"},
        {equip + "ShouHuEquipConf.json", "the guardian gear"},
        {MallConfig::kPath, "the mall"},
        {MarketConfig::kPath, "the market's stalls"},
        {ClothesConfig::kFashionFile, "the fashion stars"},
        {JingjieConfig::kConfFile, "the realms"},
        {HeadTitleConfig::kConfigFile, "the head titles"},
        {kTitleTableFile, "the collectible titles"},
        {GodBigGiftModel::kTableFile, "the god-equipment gift"},
        {DecorateUpStarModel::kIconStarFile, "the head portraits' stars"},
        {DecorateUpStarModel::kIconFrameStarFile, "the portrait frames' stars"},
        {DecorateUpStarModel::kBubbleStarFile, "the chat bubbles' stars"},
        {welfare + "SignConf.json", "the welfare hall's sign-in claims"},
        {welfare + "OnlineConf.json", "the welfare hall's online claims"},
        {welfare + "LevelAwardConf.json", "the welfare hall's level claims"},
        {welfare + "bossGiftConf.json", "the welfare hall's boss gifts"},
    };
}

}  // namespace

// Relies on Linux's /proc link to the running program. An empty path stands for failure, which
// chooseResourceRoot tests.
fs::path programFile() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

// The nearest folder wins. From /a/b/bin it tries /a/b/bin, /a/b, /a and then /, and gives nothing
// if none of them fits.
std::optional<fs::path> resourceRootAbove(const fs::path& start) {
    for (fs::path at = plain(start); !at.empty(); at = at.parent_path()) {
        if (holdsResources(at)) return at;
        // The parent of the root is the root itself, so without this break the loop would never
        // end. The root has been tested by then.
        if (at == at.root_path()) break;
    }
    return std::nullopt;
}

// Accepts the folder that holds res/ or the res/ folder itself: /a and /a/res both give /a. Unlike
// resourceRootAbove it climbs no further, so a mistyped folder is an error and not a silent find
// elsewhere.
fs::path resourceRootOf(const fs::path& folder) {
    const fs::path given = plain(folder);
    if (holdsResources(given)) return given;
    if (given.filename() == "res" && holdsResources(given.parent_path())) return given.parent_path();
    throw std::runtime_error(
        fmt::format("--res {}: no client resources there (neither a res/ folder with data/config in it nor the "
                    "folder that holds one)",
                    folder.string()));
}

fs::path chooseResourceRoot(const std::optional<fs::path>& option) {
    // A named folder is final: if it does not fit, the call throws and the search from the program
    // is not tried.
    if (option) return resourceRootOf(*option);
    const fs::path program = programFile();
    if (program.empty()) throw std::runtime_error("the program's own path cannot be read: name the resources with --res");
    // The search starts at the parent because the program's path names a file, not a folder.
    if (auto root = resourceRootAbove(program.parent_path())) return *root;
    throw std::runtime_error(fmt::format(
        "no folder at or above {} holds the client's res/ folder: name it with --res", program.parent_path().string()));
}

fs::path tablePath(std::string_view relative) {
    // The server's names are fixed relative paths, which resolve always.
    return ResourcePaths::resolve(relative).value_or(fs::path(relative));
}

// Never throws for a bad file: the last argument turns parse exceptions off, so a file that cannot
// be opened and one that is not JSON both come back as a discarded value. Callers have to test for
// that, as rowOf does with is_object().
nlohmann::json readTable(std::string_view relative) {
    std::ifstream in(tablePath(relative), std::ios::binary);
    if (!in) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(in, nullptr, false);
}

std::span<const NeededTable> neededTables() {
    // Built once, at the first call, and kept until the program ends, so the span handed out stays
    // valid.
    static const std::vector<NeededTable> needed = makeNeeded();
    return needed;
}

void checkTables() {
    for (const NeededTable& table : neededTables()) {
        const fs::path path = tablePath(table.file);
        std::ifstream in(path, std::ios::binary);
        std::string why;
        if (!in) {
            // errno is read straight after the failed open, before another call can overwrite it.
            why = std::strerror(errno);
        } else if (nlohmann::json::parse(in, nullptr, false).is_discarded()) {
            why = "not JSON";
        } else {
            continue;
        }
        throw std::runtime_error(fmt::format("cannot read the table {} ({}: {}): the world needs it for {}",
                                             table.file, path.string(), why, table.usedBy));
    }
}

}  // namespace devserver
