/*
 * Loads the two login tables separately, each on the first call of its accessor, and keeps the
 * results in one shared state. Both readers go through readList(), which accepts only a JSON array
 * at the top, and turn text content into strings with paragraphs(). A failed read is cached as an
 * empty result, so it is not repeated on each call; only reset() leads to another read.
 */
#include "gamecore/systems/login/LoginTables.h"

#include <optional>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "engine/render/ResourceFiles.h"
#include "native/json/JsonFull.h"

namespace logintables {
namespace {

struct State {
    std::optional<DealNotice> deal;
    std::optional<std::vector<NoticePage>> pages;
};

State& state() {
    static State s;
    return s;
}

std::optional<native::Json> readList(const char* file) {
    auto path = ResourcePaths::resolve(file);
    std::string error;
    auto table = path ? native::readJsonFile(path->string(), &error) : std::nullopt;
    if (!table || !table->is_array()) {
        Log::logError("logintables: cannot read", file, "as a list", error);
        return std::nullopt;
    }
    return table;
}

// Keeps the order of the texts and skips entries of another kind, so ["a", 7, "b"] gives "a", "b".
// The name in what serves only the log.
std::vector<std::string> paragraphs(const native::Json& value, const char* what) {
    std::vector<std::string> out;
    if (!value.is_array()) {
        Log::logError("logintables:", what, "is not a list of paragraphs");
        return out;
    }
    for (const auto& p : value) {
        if (p.is_string()) {
            out.push_back(p.get<std::string>());
        } else {
            Log::logError("logintables: a paragraph of", what, "is not a text; left out");
        }
    }
    return out;
}

DealNotice readDeal() {
    DealNotice deal;
    auto table = readList(kDealNoticeFile);
    if (!table || table->empty() || !(*table)[0].is_object()) return deal;
    const auto& row = (*table)[0];
    // The two agreements are read independently: a row with only one of the keys fills that list
    // and leaves the other empty.
    if (row.contains("user_protocol")) deal.user_protocol = paragraphs(row.at("user_protocol"), "user_protocol");
    if (row.contains("youke_protocol")) deal.youke_protocol = paragraphs(row.at("youke_protocol"), "youke_protocol");
    return deal;
}

std::vector<NoticePage> readPages() {
    std::vector<NoticePage> pages;
    auto table = readList(kLoginNoticeFile);
    if (!table) return pages;
    for (const auto& row : *table) {
        if (!row.is_object() || !row.contains("system_notice")) {
            Log::logError("logintables: a notice page without \"system_notice\"; left out");
            continue;
        }
        NoticePage page;
        // A missing or non-integer type keeps the default 1. Only type 2 makes an image page, so a
        // type of 3 is read as text.
        if (row.contains("type") && row.at("type").is_number_integer()) page.type = row.at("type").get<int>();
        const auto& content = row.at("system_notice");
        if (page.isImage()) {
            // The type decides which form the content must have; here it must be a string that
            // passes the plain-name test before it is stored as a file name.
            if (!content.is_string() || !engine::ResourceFiles::isPlainName(content.get<std::string>())) {
                Log::logError("logintables: an image page without a plain image file name; left out");
                continue;
            }
            page.image = content.get<std::string>();
        } else {
            page.paragraphs = paragraphs(content, "a notice page");
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace

const DealNotice& dealNotice() {
    auto& s = state();
    if (!s.deal) s.deal = readDeal();
    return *s.deal;
}

const std::vector<NoticePage>& noticePages() {
    auto& s = state();
    if (!s.pages) s.pages = readPages();
    return *s.pages;
}

// Empties both caches at once. References from dealNotice() or noticePages() must not be kept
// across this call.
void reset() {
    state() = State{};
}

}  // namespace logintables
