// The item tables: every template page and side table loaded into the typed
// records the client queries, against a bare JSON parse of the same files in
// the same run. Besides the shipped pages the set holds 40 generated pages
// of 500 items each (20,000 items) in the shape of the shipped equipment
// rows. The counter "ratio" is typed load time / bare parse time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "gamecore/systems/bag/config/ItemConfig.h"

namespace {

namespace fs = std::filesystem;

// Generated pages take the numbers 200 to 239, so with 500 rows a page their ids run from 100000
// to 119999. A shipped page with one of these numbers would be replaced in the copied set.
constexpr int kFirstGeneratedPage = 200;
constexpr int kGeneratedPages = 40;

// Every varying field is computed from the id, so each run writes identical tables. For id 100000
// the slot is 1, the level 1 + 19 * 10 = 191, the colour 4 and the second condition's value 191 /
// 50 = 3.
nlohmann::json generatedRow(int id) {
    const int slot = id % 10 + 1;
    const int level = 1 + (id % 21) * 10;
    // The json library turns a braced list into an object only when each element is a pair
    // starting with a string. The lists under conds and the attributes hold objects, so they
    // become arrays.
    nlohmann::json row = {
        {"IdentifyLevel", level},
        {"canSmelt", true},
        {"colGroup", 0},
        {"color", id % 6},
        {"conds", {{{"cond", 1}, {"value", level}}, {{"cond", 5}, {"value", level / 50}}}},
        {"dealPrice", 100 + id % 1500},
        {"dealType", 0},
        {"desc", "{c=fff6c7}以星辰之力锻造的装备，{c=00ff00}可熔炼{c=fff6c7}。\n穿戴后提升属性。"},
        {"equipIdentifyPrice", 100 + level * 4},
        {"friendly", 0},
        {"getPath", "{c=fff6c7}【世界首领】【副本掉落】"},
        {"icon", 1000 + slot},
        {"id", id},
        {"level", level},
        {"link", 0},
        {"name", "星辰·装备" + std::to_string(id)},
        {"sellBasePrice", 10},
        {"sellDefaultPrice", 100},
        {"sellType", slot + 1},
        {"specialSmeltGainType", 0},
        {"staitcAttrs", {{{"type", 5}, {"value", 180.0 + id % 97}}, {{"type", 13}, {"value", 5.0}},
                         {{"type", 3}, {"value", 900.5}}}},
        {"time", 0},
        {"type", slot},
    };
    return row;
}

// Owns a temporary copy of the tables for the life of the process. The constructor must run from a
// directory holding res/data/config, since iterating a missing folder throws.
struct TableSet {
    fs::path root;
    std::vector<std::string> pageFiles;  // relative to the root
    std::vector<int> pages;
    std::vector<std::string> sideFiles;

    TableSet() {
        // The process id keeps benchmarks running at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("rpg_bench_tables_" + std::to_string(::getpid()));
        const fs::path shipped = fs::current_path() / "res/data/config";
        for (const char* folder : {"item", "bag", "equip"}) {
            fs::create_directories(root / "res/data/config" / folder);
            for (const auto& e : fs::directory_iterator(shipped / folder)) {
                fs::copy_file(e.path(), root / "res/data/config" / folder / e.path().filename(),
                              fs::copy_options::overwrite_existing);
            }
        }
        for (int p = 0; p < kGeneratedPages; ++p) {
            const int page = kFirstGeneratedPage + p;
            nlohmann::json rows = nlohmann::json::object();
            for (int i = 0; i < ItemConfig::kPageSize; ++i) {
                const int id = page * ItemConfig::kPageSize + i;
                rows[std::to_string(id)] = generatedRow(id);
            }
            // The unnamed stream closes at the end of this statement, so the page is complete on
            // disk before anything reads it. pagePath has to be relative: joining an absolute path
            // would discard root.
            std::ofstream(root / ItemConfig::pagePath(page)) << rows.dump(1);
        }
        // Listing the folder after the pages are written puts shipped and generated pages in the
        // same lists.
        for (const auto& e : fs::directory_iterator(root / "res/data/config/item")) {
            const std::string name = e.path().filename().string();
            if (name.rfind("StdItems", 0) == 0) {
                // Skips the 8 characters of "StdItems" and reads the digits after them, so a name
                // starting StdItems200 gives 200. With no digits there, stoi throws.
                pages.push_back(std::stoi(name.substr(8)));
                pageFiles.push_back(ItemConfig::pagePath(pages.back()));
            } else {
                sideFiles.push_back("res/data/config/item/" + name);
            }
        }
        for (const char* folder : {"bag", "equip"}) {
            for (const auto& e : fs::directory_iterator(root / "res/data/config" / folder)) {
                sideFiles.push_back(std::string("res/data/config/") + folder + "/" + e.path().filename().string());
            }
        }
        // From here on the process-wide resource root is the copy, which the typed load and the
        // bare parse then share.
        ResourcePaths::setRoot(root);
    }
    ~TableSet() {
        ResourcePaths::setRoot({});
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(root, ignored);
    }
};

// Built on the first call and shared by all benchmarks, then destroyed at normal exit, which
// removes the folder.
TableSet& tableSet() {
    static TableSet set;
    return set;
}

// Every page and side table into the typed records, as the queries load them.
std::size_t typedLoad(const TableSet& set) {
    // Both reloads precede the lookups on every call, so each iteration repeats the same sequence.
    ItemConfig::reload();
    EquipStageConfig::reload();
    // Sums the lookup results only to give the benchmark a value that depends on them; nothing
    // checks it.
    std::size_t found = 0;
    // Asking for the first row of each page loads it (the row itself may not exist).
    for (int page : set.pages) found += ItemConfig::getItemTypeById(page * ItemConfig::kPageSize).has_value();
    found += ItemConfig::getCompoundByItemId(38051) != nullptr;
    found += static_cast<std::size_t>(EquipStageConfig::getStageByLevel(100));
    return found;
}

std::size_t bareParse(const TableSet& set) {
    std::size_t size = 0;
    auto parse = [&](const std::string& relative) {
        std::ifstream in(set.root / relative, std::ios::binary);
        // With exceptions turned off, a missing or malformed file yields a discarded value and the
        // loop carries on.
        const auto json = nlohmann::json::parse(in, nullptr, false);
        size += json.size();
    };
    for (const auto& f : set.pageFiles) parse(f);
    for (const auto& f : set.sideFiles) parse(f);
    return size;
}

void BM_TypedRecords(benchmark::State& state) {
    // Fetched before the loop, so building the set is never timed.
    const auto& set = tableSet();
    for (auto _ : state) benchmark::DoNotOptimize(typedLoad(set));
}
BENCHMARK(BM_TypedRecords)->Unit(benchmark::kMillisecond);

void BM_BareJsonParse(benchmark::State& state) {
    const auto& set = tableSet();
    for (auto _ : state) benchmark::DoNotOptimize(bareParse(set));
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);

// Both in one iteration, alternating, so the ratio compares like with like.
void BM_TypedOverBare(benchmark::State& state) {
    const auto& set = tableSet();
    using Clock = std::chrono::steady_clock;
    double typedSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(typedLoad(set));
        // One reading ends the typed span and starts the bare one. With 0.6 s typed and 0.4 s bare
        // in total, the ratio is 1.5.
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(bareParse(set));
        const auto t2 = Clock::now();
        typedSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = bareSeconds > 0 ? typedSeconds / bareSeconds : 0.0;
    // Counts the generated items alone, 40 * 500; shipped rows are loaded but not included.
    state.counters["items"] = static_cast<double>(kGeneratedPages * ItemConfig::kPageSize);
}
BENCHMARK(BM_TypedOverBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Log::silencePrint();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Built after the argument check, so an unknown option returns before any files are copied.
    tableSet();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
