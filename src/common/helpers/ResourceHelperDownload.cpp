// resourceHelper: downloads over the native HTTP client and unpacking of tar
// archives, both only inside the writable folder.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include "common/Log.h"
#include "common/helpers/LFuncToCFunc.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/ResourceHelperDetail.h"
#include "engine/render/ResourceFiles.h"
#include "native/crypto/Md5.h"
#include "native/http/HttpClient.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"

namespace fs = std::filesystem;

namespace resourceHelper {
namespace {

// Downloads running at once; the others wait by priority.
constexpr std::size_t kParallelDownloads = 2;
// A reply may be at most this long, also when the option names a larger size.
constexpr std::size_t kMaxDownloadBytes = 256u << 20;
// Limit for a reply when the option names no size or a smaller one; a larger expected size raises
// the limit, up to kMaxDownloadBytes.
constexpr std::size_t kDefaultDownloadBytes = 16u << 20;
constexpr std::chrono::milliseconds kDownloadTimeout{120000};
// Archives larger than this are refused.
constexpr std::uintmax_t kMaxArchiveBytes = 256u << 20;
// Archive entries written per poll.
constexpr std::size_t kFilesPerPoll = 8;

// Runs a caller's callback so that nothing it throws reaches the poller or the HTTP reply handler;
// the exception is logged and the bookkeeping goes on. An empty callback is skipped, so callers
// may leave out the ones they don't need.
template <typename Fn, typename... Args>
void guarded(const char* what, const Fn& fn, Args&&... args) {
    if (!fn) return;
    try {
        fn(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        Log::logError("resourceHelper:", what, "callback failed:", e.what());
    } catch (...) {
        Log::logError("resourceHelper:", what, "callback failed");
    }
}

// One requested download, from the queue through its attempts to the final report. It sits in
// exactly one of the queued and running lists while pending; once it is in neither, a reply for it
// is ignored.
struct Download {
    LoadHandle handle = 0;
    DownloadOption option;
    // folder/file as callers name it; the saved path.
    std::string name;
    fs::path target;
    DownloadOkFn ok;
    DownloadErrFn err;
    DownloadProgressFn progress;
    // Attempts started so far, so it is 1 while the first one runs. It decides whether another try
    // is allowed and is handed to the error callback.
    int attempts = 0;
    // The request of the current attempt, replaced on each retry and kept so that a cancel can
    // stop it.
    native::HttpRequestHandle request;
};
using DownloadPtr = std::shared_ptr<Download>;

// One file or folder found by the scan. The bytes stay in Unpack::data; offset and size only point
// into it, so that buffer must not change while entries are still to be written.
struct UnpackEntry {
    std::string name;
    bool directory = false;
    std::size_t offset = 0;
    std::size_t size = 0;
};

// One archive being unpacked across several polls. The first step fills data and entries and sets
// scanned; later steps move next forward until it reaches the number of entries.
struct Unpack {
    LoadHandle handle = 0;
    std::string path;
    fs::path archive;
    fs::path destination;
    // Progress is reported each time the count of written entries is a multiple of this. It is at
    // least 1, because it is used as a divisor.
    int threshold = 1;
    UnpackFinishFn finish;
    UnpackProgressFn progress;
    bool scanned = false;
    std::string data;
    std::vector<UnpackEntry> entries;
    // Index of the next entry to write, which is also the number of entries already done.
    std::size_t next = 0;
};
using UnpackPtr = std::shared_ptr<Unpack>;

// All state of downloads and unpacking. Membership in these lists is what makes a piece of work
// alive: cancelling removes it from its list, and the code that continues the work looks it up
// there first.
struct Downloads {
    std::vector<DownloadPtr> queued;
    std::vector<DownloadPtr> running;
    // Error reports of refused requests, delivered on the next poll.
    std::vector<std::function<void()>> deferred;
    std::vector<UnpackPtr> unpacks;
    // Paths handed to decompressAsync before. They only serve the log warning about a repeat; the
    // archive is unpacked again all the same.
    std::set<std::string> unpackedNames;
    int pollerId = 0;
};

Downloads& downloads() {
    static Downloads d;
    return d;
}

void poll();

// Registers the poller on first need and keeps it until resetDownloads. An id of 0 means that none
// is registered, so repeated calls add no second one.
void ensurePoller() {
    auto& d = downloads();
    if (d.pollerId == 0) d.pollerId = native::addPoller([] { poll(); });
}

// Puts a report off to the next poll, so the caller gets its handle back before its callback runs.
void defer(std::function<void()> fn) {
    downloads().deferred.push_back(std::move(fn));
    ensurePoller();
}

// ---- downloads ----

void startNext();

void startAttempt(const DownloadPtr& download);

// Frees the download's slot and fills it from the queue. Pass a pointer that is not itself an
// element of the running list, since the erase would change it during the call.
void finishDownload(const DownloadPtr& download) {
    auto& running = downloads().running;
    std::erase(running, download);
    startNext();
}

// Either starts another attempt or ends the download with an error report. Only transfer and
// verify failures are repeated; a failed write is final. With retry = 2 the failures of attempts 1
// and 2 start a new one and the third is reported, so retry counts the extra attempts.
void fail(const DownloadPtr& download, int stage, long status) {
    const bool retriable = stage == eStageTransfer || stage == eStageVerify;
    if (retriable && download->attempts <= download->option.retry) {
        Log::logWarn("resourceHelper.loadWWW: attempt", download->attempts, "for", download->name,
                     "failed; trying again");
        // The download stays in the running list and keeps its slot and handle, so waiting
        // downloads do not overtake it between attempts.
        startAttempt(download);
        return;
    }
    Log::logError("resourceHelper.loadWWW: download of", download->name, "failed at stage", stage, "status", status);
    // The slot is freed before the callback runs, so the callback sees this download as gone and
    // may request the same name again.
    finishDownload(download);
    guarded("download error", download->err, stage, download->name, stage, status,
            static_cast<long>(download->attempts));
}

// Saves a body under the target name, creating missing folders. On failure it returns false, and
// the ".part" file is removed if writing or renaming was what failed.
bool writeWhole(const fs::path& target, const std::string& body) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    // A partial file never takes the target's name: written aside, then renamed.
    fs::path temporary = target;
    temporary += ".part";
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        // Buffered bytes may fail only when they reach the disk, so the flush comes before the
        // stream is tested.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::string lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 can give.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Takes the reply of one attempt through its checks: transfer, length, digest, write. The first
// that fails decides the stage passed to fail; nothing touches the target until length and digest
// have passed.
void onReply(LoadHandle handle, const native::HttpResponse& response) {
    auto& running = downloads().running;
    auto it =
        std::find_if(running.begin(), running.end(), [handle](const DownloadPtr& d) { return d->handle == handle; });
    if (it == running.end()) return;  // cancelled meanwhile
    // A copy of the pointer, since finishDownload erases the list element while option and the
    // callbacks are still needed.
    DownloadPtr download = *it;
    const auto& option = download->option;
    // A reply outside 200 to 299 counts as a failed transfer, so a 404 is retried like a broken
    // connection.
    if (response.transportFailed() || response.status < 200 || response.status >= 300) {
        if (response.transportFailed()) Log::logWarn("resourceHelper.loadWWW:", download->name, response.error);
        fail(download, eStageTransfer, response.status);
        return;
    }
    const auto size = static_cast<std::int64_t>(response.body.size());
    // A fileSize of zero or less means the length is unknown and is not compared.
    if (option.fileSize > 0 && size != option.fileSize) {
        Log::logWarn("resourceHelper.loadWWW:", download->name, "has", size, "bytes, not", option.fileSize);
        fail(download, eStageVerify, response.status);
        return;
    }
    // The digest is compared in lower case, so the option may give it in either case; an empty one
    // skips the check.
    if (!option.md5.empty() && native::md5Hex(response.body) != lower(option.md5)) {
        Log::logWarn("resourceHelper.loadWWW:", download->name, "does not have the expected digest");
        fail(download, eStageVerify, response.status);
        return;
    }
    if (!writeWhole(download->target, response.body)) {
        Log::logError("resourceHelper.loadWWW: cannot write", download->target.string());
        fail(download, eStageWrite, response.status);
        return;
    }
    // The list is settled before the callbacks, which may themselves request or cancel downloads.
    // Progress is reported once, here, with the full size in all three values.
    finishDownload(download);
    guarded("download progress", download->progress, size, size, size);
    guarded("download", download->ok, download->target.string());
}

void startAttempt(const DownloadPtr& download) {
    ++download->attempts;
    native::HttpOptions options;
    options.timeout = kDownloadTimeout;
    // A negative fileSize becomes 0 first; cast directly to an unsigned type it would turn into a
    // huge limit.
    const auto expected = static_cast<std::size_t>(std::max<std::int64_t>(download->option.fileSize, 0));
    // With no size given the limit is 16 MiB, with 40 MiB expected it is 40 MiB, and with 300 MiB
    // expected it stays at 256 MiB.
    options.maxBodyBytes = std::min(std::max(kDefaultDownloadBytes, expected), kMaxDownloadBytes);
    // The reply handler gets the handle, not the pointer, so a reply that arrives after a cancel
    // finds no match in the running list and is dropped.
    const LoadHandle handle = download->handle;
    download->request = native::HttpClient::shared().get(
        download->option.url, [handle](const native::HttpResponse& response) { onReply(handle, response); }, options);
}

// Moves downloads from the queue to the running list while slots are free. Call it whenever a slot
// opens or something is queued; nothing else starts a waiting download.
void startNext() {
    auto& d = downloads();
    while (d.running.size() < kParallelDownloads && !d.queued.empty()) {
        // Highest priority first, ties in request order.
        auto best = d.queued.begin();
        for (auto it = d.queued.begin(); it != d.queued.end(); ++it) {
            // The strict comparison keeps the earlier of two equals: with priorities 1, 5, 5 the
            // second entry is taken.
            if ((*it)->option.priority > (*best)->option.priority) best = it;
        }
        DownloadPtr download = *best;
        d.queued.erase(best);
        // It joins the running list before the attempt starts, because onReply looks for it there.
        d.running.push_back(download);
        startAttempt(download);
    }
}

// ---- unpacking ----

constexpr std::size_t kBlock = 512;

// Reads a numeric tar header field: leading spaces, octal digits, then only spaces or NULs.
// "0000644" gives 6*64 + 4*8 + 4 = 420. A field without digits or with other characters gives
// nothing instead of 0.
std::optional<std::uint64_t> octal(std::string_view field) {
    std::uint64_t value = 0;
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    bool any = false;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '7'; ++i) {
        // Checked before multiplying: a value of at most 2^60 times 8 plus 7 still fits in 64
        // bits.
        if (value > (std::uint64_t{1} << 60)) return std::nullopt;
        value = value * 8 + static_cast<std::uint64_t>(field[i] - '0');
        any = true;
    }
    for (; i < field.size(); ++i) {
        if (field[i] != ' ' && field[i] != '\0') return std::nullopt;
    }
    if (!any) return std::nullopt;
    return value;
}

// Header text fields end at the first NUL, but a name that fills its field has none; then the
// whole field counts.
std::string_view cString(std::string_view field) {
    const auto end = field.find('\0');
    return end == std::string_view::npos ? field : field.substr(0, end);
}

// The entries of a tar archive, or the reason it is refused.
std::optional<std::vector<UnpackEntry>> scanTar(const std::string& data, std::string& why) {
    // Entries are collected for the whole archive before any is written, so one bad header refuses
    // it all and leaves nothing half unpacked.
    std::vector<UnpackEntry> entries;
    std::size_t pos = 0;
    while (true) {
        // This also guarantees that dataStart below is at most data.size(), so the subtraction
        // there cannot wrap. An empty file, or an archive without a zero block at its end, is
        // refused here.
        if (pos + kBlock > data.size()) {
            why = "the archive ends inside a header";
            return std::nullopt;
        }
        const std::string_view header(data.data() + pos, kBlock);
        if (header.find_first_not_of('\0') == std::string_view::npos) return entries;  // the end blocks
        auto stored = octal(header.substr(148, 8));
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < kBlock; ++i) {
            // The checksum is the sum of all 512 header bytes with its own eight bytes counted as
            // spaces, since it was computed before being filled in.
            sum += (i >= 148 && i < 156) ? static_cast<unsigned char>(' ') : static_cast<unsigned char>(header[i]);
        }
        if (!stored || *stored != sum) {
            why = "a header is damaged";
            return std::nullopt;
        }
        auto size = octal(header.substr(124, 12));
        if (!size) {
            why = "an entry has no readable size";
            return std::nullopt;
        }
        std::string name(cString(header.substr(0, 100)));
        // The ustar format splits long paths: a prefix of "a/b" and a name of "c.txt" give
        // "a/b/c.txt". Without the mark those bytes are not read as a prefix.
        if (header.substr(257, 5) == "ustar") {
            const std::string_view prefix = cString(header.substr(345, 155));
            if (!prefix.empty()) name = std::string(prefix) + "/" + name;
        }
        const char type = header[156];
        const bool isFile = type == '0' || type == '\0';
        const bool isDirectory = type == '5';
        // Links, devices and extension headers end the scan, so only files and folders ever reach
        // writeEntry.
        if (!isFile && !isDirectory) {
            why = fmt::format("the entry {} is not a plain file or folder", name);
            return std::nullopt;
        }
        while (name.starts_with("./")) name.erase(0, 2);
        while (!name.empty() && name.back() == '/') name.pop_back();
        const std::size_t dataStart = pos + kBlock;
        // Compared against the remaining length instead of adding to dataStart, so a huge size
        // cannot overflow the sum.
        if (*size > data.size() - dataStart) {
            why = fmt::format("the entry {} runs past the end of the archive", name);
            return std::nullopt;
        }
        // An entry for the archive's own root, such as "./", is empty after trimming; it is
        // skipped, not refused as a bad name.
        if (!(isDirectory && (name.empty() || name == "."))) {
            if (!engine::ResourceFiles::isRelativePath(name)) {
                why = fmt::format("the entry name \"{}\" would leave the folder", name);
                return std::nullopt;
            }
            entries.push_back({name, isDirectory, dataStart, static_cast<std::size_t>(*size)});
        }
        // Contents are padded to whole blocks: a size of 513 advances by 1024, one of 512 by 512
        // and one of 0 by nothing.
        pos = dataStart + (static_cast<std::size_t>(*size) + kBlock - 1) / kBlock * kBlock;
    }
}

// Removes the unpacking before its finish callback runs, so a cancel from within that callback
// finds nothing and the callback comes only once.
void endUnpack(const UnpackPtr& unpack, int code) {
    std::erase(downloads().unpacks, unpack);
    if (code != eOK) Log::logError("resourceHelper.decompressAsync:", unpack->path, "was not unpacked");
    guarded("unpack", unpack->finish, code, unpack->path);
}

// Reads the whole archive into memory, with the size checked before the buffer is allocated. A
// file that has become shorter than its measured size makes the read fail.
bool readArchive(Unpack& unpack, std::string& why) {
    std::error_code ec;
    const auto size = fs::file_size(unpack.archive, ec);
    if (ec) {
        why = "the archive cannot be read";
        return false;
    }
    if (size > kMaxArchiveBytes) {
        why = "the archive is too large";
        return false;
    }
    std::ifstream in(unpack.archive, std::ios::binary);
    unpack.data.resize(static_cast<std::size_t>(size));
    if (!in || !in.read(unpack.data.data(), static_cast<std::streamsize>(size))) {
        why = "the archive cannot be read";
        return false;
    }
    return true;
}

// Writes one entry below the destination and replaces an existing file. Parent folders are created
// here, since an archive need not list them before their files.
bool writeEntry(const Unpack& unpack, const UnpackEntry& entry) {
    const fs::path target = unpack.destination / entry.name;
    std::error_code ec;
    if (entry.directory) {
        fs::create_directories(target, ec);
        return !ec;
    }
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(unpack.data.data() + entry.offset, static_cast<std::streamsize>(entry.size));
    return static_cast<bool>(out);
}

// One poll's share of an unpacking: the scan first, then a few entries.
void stepUnpack(const UnpackPtr& unpack) {
    if (!unpack->scanned) {
        std::string why;
        if (!readArchive(*unpack, why)) {
            Log::logError("resourceHelper.decompressAsync:", unpack->path, why);
            endUnpack(unpack, eUnzipError);
            return;
        }
        auto entries = scanTar(unpack->data, why);
        if (!entries) {
            Log::logError("resourceHelper.decompressAsync:", unpack->path, "refused:", why);
            endUnpack(unpack, eUnzipError);
            return;
        }
        unpack->entries = std::move(*entries);
        unpack->scanned = true;
        // Writing starts on the next poll, so reading and scanning take a poll of their own. With
        // 20 entries the following polls write 8, 8 and 4.
        return;
    }
    const int total = static_cast<int>(unpack->entries.size());
    for (std::size_t n = 0; n < kFilesPerPoll && unpack->next < unpack->entries.size(); ++n) {
        const auto& entry = unpack->entries[unpack->next];
        if (!writeEntry(*unpack, entry)) {
            Log::logError("resourceHelper.decompressAsync: cannot write", entry.name);
            endUnpack(unpack, eUnzipError);
            return;
        }
        ++unpack->next;
        const int done = static_cast<int>(unpack->next);
        // With a threshold of 3 and 8 entries progress comes at 3 and 6; the end is told by the
        // finish callback alone.
        if (done % unpack->threshold == 0) guarded("unpack progress", unpack->progress, done, total);
        // The callback may have cancelled this unpacking.
        if (std::find(downloads().unpacks.begin(), downloads().unpacks.end(), unpack) == downloads().unpacks.end()) {
            return;
        }
    }
    // An archive without entries arrives here on its second step and finishes with eOK.
    if (unpack->next == unpack->entries.size()) endUnpack(unpack, eOK);
}

void poll() {
    auto& d = downloads();
    // The list is moved out before it runs, so a report that defers another one does not change
    // the list being walked; the new one waits for the next poll.
    auto deferred = std::move(d.deferred);
    d.deferred.clear();
    for (auto& fn : deferred) fn();
    // Steps run over a copy because callbacks may add or cancel unpackings. The copy also keeps
    // each object alive while its step removes it from the real list.
    auto unpacks = d.unpacks;
    for (const auto& unpack : unpacks) {
        if (std::find(d.unpacks.begin(), d.unpacks.end(), unpack) != d.unpacks.end()) stepUnpack(unpack);
    }
}

}  // namespace

std::string getWritablePath() {
    return (fs::path(native::dataDir()) / "downloads").string();
}

// Checks where the download would be saved, then queues it and starts it if a slot is free. A
// refused target still yields a handle, and its error callback comes on a later poll.
LoadHandle loadWWW(const DownloadOption& option, DownloadOkFn okFn, DownloadErrFn errFn,
                   DownloadProgressFn progressFn) {
    auto download = std::make_shared<Download>();
    download->option = option;
    download->ok = LFuncToCFunc::convert<void(const std::string&)>(std::move(okFn));
    download->err = LFuncToCFunc::convert<void(int, const std::string&, int, long, long)>(std::move(errFn));
    download->progress = LFuncToCFunc::convert<void(std::int64_t, std::int64_t, std::int64_t)>(std::move(progressFn));
    download->name = option.folder.empty() ? option.file : option.folder + "/" + option.file;
    download->handle = detail::nextSerial();
    Log::print("resourceHelper.loadWWW", download->handle);

    const bool folderOk = option.folder.empty() || engine::ResourceFiles::isRelativePath(option.folder);
    if (!engine::ResourceFiles::isPlainName(option.file) || !folderOk) {
        Log::logError("resourceHelper.loadWWW: refused to save to", fmt::format("\"{}\"", download->name),
                      "- a download is saved under a plain name inside the writable folder");
        defer([download] {
            guarded("download error", download->err, static_cast<int>(eStageRefused), download->name,
                    static_cast<int>(eStageRefused), 0L, 0L);
        });
        return download->handle;
    }
    download->target = fs::path(getWritablePath()) / download->name;
    downloads().queued.push_back(download);
    startNext();
    return download->handle;
}

// Cancels every download saved under this name, running or queued. Their callbacks are not called.
bool cancelDownload(std::string_view name) {
    auto& d = downloads();
    auto matches = [name](const DownloadPtr& download) { return download->name == name; };
    bool found = false;
    for (auto& download : d.running) {
        if (matches(download)) {
            // The request is stopped while its owner is still in the list; the erase below may
            // destroy it.
            download->request.cancel();
            found = true;
        }
    }
    // The erase stands to the left of the || so that it runs even when found is already true.
    found = std::erase_if(d.running, matches) > 0 || found;
    found = std::erase_if(d.queued, matches) > 0 || found;
    if (found) startNext();
    return found;
}

std::size_t pendingDownloadCount() {
    return downloads().queued.size() + downloads().running.size();
}

// Queues an archive from the writable folder; all file work happens in later polls. Its contents
// land in the archive's own folder, so "maps/a.tar" unpacks into "maps".
LoadHandle decompressAsync(const std::string& path, int progressThreshold, UnpackFinishFn finishFn,
                           UnpackProgressFn progressFn) {
    auto unpack = std::make_shared<Unpack>();
    unpack->handle = detail::nextSerial();
    unpack->path = path;
    unpack->threshold = progressThreshold > 0 ? progressThreshold : 1;
    unpack->finish = LFuncToCFunc::convert<void(int, const std::string&)>(std::move(finishFn));
    unpack->progress = LFuncToCFunc::convert<void(int, int)>(std::move(progressFn));
    auto& d = downloads();
    if (!d.unpackedNames.insert(path).second) Log::logWarn("file already unziped", path);
    if (!engine::ResourceFiles::isRelativePath(path)) {
        Log::logError("resourceHelper.decompressAsync: refused", fmt::format("\"{}\"", path),
                      "- an archive is unpacked only inside the writable folder");
        defer([unpack] { guarded("unpack", unpack->finish, static_cast<int>(eUnzipError), unpack->path); });
        return unpack->handle;
    }
    unpack->archive = fs::path(getWritablePath()) / path;
    unpack->destination = unpack->archive.parent_path();
    d.unpacks.push_back(unpack);
    ensurePoller();
    return unpack->handle;
}

namespace detail {

// Drops the unpacking without calling finish. Files already written stay on disk.
bool cancelUnpack(LoadHandle handle) {
    return std::erase_if(downloads().unpacks, [handle](const UnpackPtr& u) { return u->handle == handle; }) > 0;
}

// Stops requests and poller before the state is replaced, because their handles are lost with it.
// Pending reports are dropped and no callback runs.
void resetDownloads() {
    auto& d = downloads();
    for (auto& download : d.running) download->request.cancel();
    if (d.pollerId != 0) native::removePoller(d.pollerId);
    d = Downloads{};
}

}  // namespace detail

}  // namespace resourceHelper
