// Downloads from a loopback HTTP service into the writable folder, and the
// names they are never allowed to write to.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ResourceTest.h"
#include "native/crypto/Md5.h"
#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/AccountService.h"
#include "tests/support/Pump.h"

namespace {

namespace fs = std::filesystem;
using namespace resourceHelper;

// What the callbacks of one download reported. The count rises for a save or an error but not for
// progress, so a count above 0 means the download has ended.
struct Outcome {
    std::optional<std::string> saved;
    std::vector<long> error;  // stage, stage again, status, attempts
    std::string errorFile;
    std::vector<std::int64_t> progress;
    int calls = 0;
};

class Download : public resourcetest::ResourceTest {
protected:
    // The callbacks keep a reference to the outcome, so it must outlive the download: a test waits
    // for the end or cancels before its locals go away.
    LoadHandle download(DownloadOption option, Outcome& out) {
        return loadWWW(
            option,
            [&out](const std::string& saved) {
                ++out.calls;
                out.saved = saved;
            },
            [&out](int stage, const std::string& file, int again, long status, long attempts) {
                ++out.calls;
                out.error = {stage, again, status, attempts};
                out.errorFile = file;
            },
            [&out](std::int64_t total, std::int64_t done, std::int64_t local) {
                // Each report replaces the one before, so only the last progress is left to
                // compare.
                out.progress = {total, done, local};
            });
    }

    DownloadOption option(const std::string& path, const std::string& file, const std::string& folder = "") {
        DownloadOption o;
        o.url = service.url(path);
        o.file = file;
        o.folder = folder;
        return o;
    }

    // Every file below the data directory.
    std::vector<std::string> filesWritten() const {
        // The directory walk has no fixed order, so the result suits a comparison with an empty
        // list or a single file; more files would need sorting first.
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
            if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), dataDir()).string());
        }
        return found;
    }

    // Each test gets a service of its own, so request counts start at 0.
    testsupport::AccountService service;
};

TEST_F(Download, AFileIsSavedInsideTheWritableFolder) {
    const std::string body = "anchor portrait bytes";
    service.route("GET", "/files/a.png", testsupport::Reply{200, body, "image/png"});
    DownloadOption o = option("/files/a.png", "a.png", "anchor");
    // Digest and size both match the body, so this download passes both checks. The body is 21
    // bytes, and the last progress report is therefore 21, 21, 21.
    o.md5 = native::md5Hex(body);
    o.fileSize = static_cast<std::int64_t>(body.size());
    Outcome out;
    const LoadHandle handle = download(o, out);
    EXPECT_EQ(handle, 1u);
    EXPECT_EQ(out.calls, 0) << "never inside the request";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return out.calls > 0; }));

    const fs::path expected = fs::path(getWritablePath()) / "anchor" / "a.png";
    ASSERT_TRUE(out.saved.has_value()) << "error stage " << (out.error.empty() ? -1 : out.error[0]);
    EXPECT_EQ(*out.saved, expected.string());
    EXPECT_EQ(nativetest::readAll(expected.string()), body);
    EXPECT_EQ(fs::relative(expected, dataDir()).string(), "downloads/anchor/a.png");
    const auto size = static_cast<std::int64_t>(body.size());
    EXPECT_EQ(out.progress, (std::vector<std::int64_t>{size, size, size}));
    EXPECT_EQ(filesWritten(), std::vector<std::string>{"downloads/anchor/a.png"}) << "no partial file is left";
    EXPECT_EQ(pendingDownloadCount(), 0u);
}

TEST_F(Download, UnsafeNamesAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* file;
        const char* folder;
    };
    // The first seven cases have a bad file name, the last six a good one in a bad folder.
    // "sub/inner.txt" would stay inside the writable folder and is refused all the same: a
    // subfolder may only be given as the folder.
    const Case cases[] = {
        {"../escape.txt", ""},
        {"..", ""},
        {".", ""},
        {"", ""},
        {"/etc/passwd", ""},
        {"sub/inner.txt", ""},
        {"back\\slash.txt", ""},
        {"ok.txt", "../up"},
        {"ok.txt", "/abs"},
        {"ok.txt", "a//b"},
        {"ok.txt", "a/../b"},
        {"ok.txt", "a\\b"},
        {"ok.txt", "a/"},
    };
    // The route would answer, so the zero request count at the end comes from the refusal and not
    // from a missing file.
    service.route("GET", "/files/x", testsupport::Reply{200, "x", "text/plain"});
    for (const auto& c : cases) {
        native::ScopedLogCapture log;
        Outcome out;
        download(option("/files/x", c.file, c.folder), out);
        EXPECT_TRUE(log.contains("refused")) << c.file << " in " << c.folder;
        EXPECT_EQ(out.calls, 0) << "the error comes on a later poll";
        native::pollAll();
        EXPECT_EQ(out.calls, 1) << c.file << " in " << c.folder;
        ASSERT_EQ(out.error.size(), 4u);
        EXPECT_EQ(out.error[0], eStageRefused);
        EXPECT_EQ(out.error[1], eStageRefused);
        EXPECT_FALSE(out.saved.has_value());
    }
    // Gives a request sent by mistake the time to reach the service before the count is read.
    testsupport::pumpFrames(5);
    EXPECT_EQ(service.requestCount(), 0u) << "a refused download never asks the server";
    EXPECT_TRUE(filesWritten().empty());
}

TEST_F(Download, ADigestMismatchIsRetriedThenReported) {
    service.route("GET", "/files/b.bin", testsupport::Reply{200, "tampered", "application/octet-stream"});
    DownloadOption o = option("/files/b.bin", "b.bin");
    o.md5 = native::md5Hex("original");
    // One retry means two attempts in all, which is why the error reports 2 and the service sees
    // two requests.
    o.retry = 1;
    Outcome out;
    download(o, out);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return out.calls > 0; }));
    // The status is 200 because the transfer itself worked; it is the digest that failed.
    EXPECT_EQ(out.error, (std::vector<long>{eStageVerify, eStageVerify, 200, 2}));
    EXPECT_EQ(out.errorFile, "b.bin");
    EXPECT_EQ(service.requestCount(), 2u);
    EXPECT_TRUE(filesWritten().empty());
}

TEST_F(Download, TransferAndSizeFailuresAreReported) {
    service.route("GET", "/files/short.bin", testsupport::Reply{200, "1234", "application/octet-stream"});
    DownloadOption sized = option("/files/short.bin", "short.bin");
    // The service sends 4 bytes where 10 are expected, so this fails at the verify stage with
    // status 200, after one attempt as no retry was asked for.
    sized.fileSize = 10;
    Outcome shortOut;
    download(sized, shortOut);

    Outcome missing;
    // No route exists for this path, and the 404 counts as a transfer failure. The error names the
    // file together with its folder.
    download(option("/files/none.bin", "none.bin", "voice"), missing);

    Outcome refusedConnection;
    DownloadOption dead = option("/files/x", "dead.bin");
    dead.url = "http://127.0.0.1:1/x";
    download(dead, refusedConnection);

    // The three run side by side and may end in any order, so the wait covers them all before
    // anything is checked.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return shortOut.calls && missing.calls && refusedConnection.calls; }));
    EXPECT_EQ(shortOut.error, (std::vector<long>{eStageVerify, eStageVerify, 200, 1}));
    EXPECT_EQ(missing.error, (std::vector<long>{eStageTransfer, eStageTransfer, 404, 1}));
    EXPECT_EQ(missing.errorFile, "voice/none.bin");
    ASSERT_EQ(refusedConnection.error.size(), 4u);
    EXPECT_EQ(refusedConnection.error[0], eStageTransfer);
    EXPECT_EQ(refusedConnection.error[2], 0) << "no reply: no status";
    EXPECT_TRUE(filesWritten().empty());
}

TEST_F(Download, ACancelledDownloadNeverCallsBack) {
    service.route("GET", "/files/slow.bin", testsupport::Reply{200, "late", "text/plain", testsupport::Reply::kStall});
    Outcome out;
    download(option("/files/slow.bin", "slow.bin", "voice"), out);
    // Waits until the service has the request, so the cancel below hits a transfer under way and
    // not one still queued.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return service.requestCount() >= 1; }));
    // Downloads are cancelled by folder and file name, not by handle, and a second cancel finds
    // nothing.
    EXPECT_TRUE(cancelDownload("voice/slow.bin"));
    EXPECT_FALSE(cancelDownload("voice/slow.bin"));
    testsupport::pumpFrames(20);
    EXPECT_EQ(out.calls, 0);
    EXPECT_EQ(pendingDownloadCount(), 0u);
}

TEST_F(Download, QueuedDownloadsStartByPriority) {
    service.route("GET", "/files/slow.bin", testsupport::Reply{200, "late", "text/plain", testsupport::Reply::kStall});
    service.route("GET", "/files/low.bin", testsupport::Reply{200, "low", "text/plain"});
    service.route("GET", "/files/high.bin", testsupport::Reply{200, "high", "text/plain"});
    Outcome slow1, slow2, low, high;
    // Two stalled transfers take up both slots, so the next two have to queue. They share a path
    // but not a file name, since the name is what cancels one without the other.
    download(option("/files/slow.bin", "slow1.bin"), slow1);
    download(option("/files/slow.bin", "slow2.bin"), slow2);
    DownloadOption lowOption = option("/files/low.bin", "low.bin");
    lowOption.priority = 1;
    DownloadOption highOption = option("/files/high.bin", "high.bin");
    highOption.priority = 5;
    download(lowOption, low);
    download(highOption, high);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return service.requestCount() >= 2; }));
    // Running and queued downloads are both counted: two stalled and two waiting.
    EXPECT_EQ(pendingDownloadCount(), 4u);

    // One slot frees: the higher priority goes first, the other after it.
    EXPECT_TRUE(cancelDownload("slow1.bin"));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return low.calls && high.calls; }));
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 4u);
    // The first two requests are the stalled ones. slow2 still holds its slot, so the other two
    // pass through the freed one in turn, and high.bin goes first although low.bin was asked for
    // earlier.
    EXPECT_EQ(requests[2].path, "/files/high.bin");
    EXPECT_EQ(requests[3].path, "/files/low.bin");
    // Ends the transfer still stalled, whose callbacks refer to a local of this test.
    EXPECT_TRUE(cancelDownload("slow2.bin"));
}

}  // namespace
