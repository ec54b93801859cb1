// Unpacking tar archives inside the writable folder: plain files and folders
// only, every entry name checked before anything is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ResourceTest.h"
#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/Pump.h"

namespace {

namespace fs = std::filesystem;
using namespace resourceHelper;

// A tar archive built entry by entry (ustar headers).
class TarBuilder {
public:
    // The builder returns itself so entries chain in archive order. The type byte goes into the
    // header unchecked, which lets a test make link entries ('1', '2') that carry no content.
    TarBuilder& file(const std::string& name, const std::string& content, char type = '0') {
        data_ += header(name, content.size(), type);
        data_ += content;
        // Content is zero-filled to a whole 512-byte block, because the next header must start on
        // a block boundary. 700 bytes leave 188 in the second block, so 324 are added; the outer
        // modulo makes the padding 0 for empty content or an exact multiple.
        data_.append((512 - content.size() % 512) % 512, '\0');
        return *this;
    }
    TarBuilder& folder(const std::string& name) {
        data_ += header(name, 0, '5');
        return *this;
    }
    // The archive with its two end blocks; `damage` flips a header byte.
    std::string build(bool damage = false) const {
        std::string out = data_ + std::string(1024, '\0');
        // Byte 10 lies in the name field of the first header, whose checksum is already written,
        // so the sum no longer matches. With a name as short as "good.txt" the byte is past its
        // terminating zero, and the name itself still reads the same.
        if (damage) out[10] ^= 0x20;
        return out;
    }

private:
    // Overwrites in place, so the header stays 512 bytes as long as the text ends within it. No
    // terminator is written: the zeros the header starts with serve as one.
    static void put(std::string& h, std::size_t at, const std::string& text) { h.replace(at, text.size(), text); }
    // Zero-padded to at least `digits`: 11 with 11 digits gives "00000000013". A value needing
    // more digits comes out wider and would run into the next field.
    static std::string octal(std::uint64_t value, int digits) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%0*llo", digits, static_cast<unsigned long long>(value));
        return buffer;
    }
    static std::string header(const std::string& name, std::size_t size, char type) {
        std::string h(512, '\0');
        // Names are cut at the 100 bytes of the field, so test entries need shorter ones.
        put(h, 0, name.substr(0, 100));
        put(h, 100, "0000644");
        put(h, 108, "0000000");
        put(h, 116, "0000000");
        put(h, 124, octal(size, 11));
        put(h, 136, octal(0, 11));
        h[156] = type;
        put(h, 257, "ustar");
        put(h, 263, "00");
        // The checksum is taken with its own field read as eight spaces, so this fill and the sum
        // must come after every other field is set. Six octal digits and a zero then replace the
        // first seven spaces; the eighth stays.
        put(h, 148, std::string(8, ' '));
        unsigned sum = 0;
        // Unsigned bytes keep characters above 127 from lowering the sum.
        for (unsigned char c : h) sum += c;
        put(h, 148, octal(sum, 6));
        h[154] = '\0';
        return h;
    }

    std::string data_;
};

// Archives are built in memory, stored in the writable folder and unpacked there; the callbacks
// record what they receive in the members below, which the tests then compare.
class Unpack : public resourcetest::ResourceTest {
protected:
    // Writes an archive into the writable folder; returns its relative path.
    std::string putArchive(const std::string& relative, const std::string& bytes) {
        const fs::path path = fs::path(getWritablePath()) / relative;
        fs::create_directories(path.parent_path());
        nativetest::writeAll(path.string(), bytes);
        return relative;
    }

    // Both callbacks write to this fixture, so a test should see its request finished or cancelled
    // before it ends.
    LoadHandle unpack(const std::string& path, int threshold = 1) {
        return decompressAsync(
            path, threshold,
            [this](int ret, const std::string& p) {
                results.push_back(ret);
                finishedPath = p;
            },
            [this](int done, int total) { progress.emplace_back(done, total); });
    }

    // Counts all results since the last clear, so a second request in the same test waits for 2.
    bool waitForResults(std::size_t count) {
        return testsupport::pumpUntil([&] { return results.size() >= count; });
    }

    fs::path inWritable(const std::string& relative) const { return fs::path(getWritablePath()) / relative; }

    std::vector<int> results;
    std::string finishedPath;
    std::vector<std::pair<int, int>> progress;
};

TEST_F(Unpack, FilesAndFoldersLandBesideTheArchive) {
    const std::string archive = TarBuilder()
                                    .folder("maps/")
                                    .file("maps/101.json", "{\"id\": 101}")
                                    .file("./readme.txt", std::string(700, 'r'))
                                    .folder("./")
                                    .build();
    const std::string path = putArchive("packs/maps.tar", archive);
    unpack(path);
    EXPECT_TRUE(results.empty()) << "never inside the request";
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{eOK});
    EXPECT_EQ(finishedPath, path);
    EXPECT_TRUE(fs::is_directory(inWritable("packs/maps")));
    EXPECT_EQ(nativetest::readAll(inWritable("packs/maps/101.json").string()), "{\"id\": 101}");
    EXPECT_EQ(nativetest::readAll(inWritable("packs/readme.txt").string()), std::string(700, 'r'));
    // Four entries give a total of three: "./" is the target folder itself and is not counted.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

TEST_F(Unpack, ProgressComesOncePerThreshold) {
    TarBuilder tar;
    for (int i = 0; i < 20; ++i) tar.file("f" + std::to_string(i) + ".txt", "x");
    unpack(putArchive("many.tar", tar.build()), 5);
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{eOK});
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{5, 20}, {10, 20}, {15, 20}, {20, 20}}));
}

TEST_F(Unpack, ARepeatedArchiveIsLoggedAndUnpackedAgain) {
    const std::string path = putArchive("again.tar", TarBuilder().file("a.txt", "first").build());
    unpack(path);
    ASSERT_TRUE(waitForResults(1));
    // Changing the file first proves that the second run really writes it again.
    nativetest::writeAll(inWritable("a.txt").string(), "changed");

    // Capturing starts after the first run, so the message can only come from the repeated
    // request.
    native::ScopedLogCapture log;
    unpack(path);
    EXPECT_TRUE(log.contains("file already unziped"));
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results, (std::vector<int>{eOK, eOK}));
    EXPECT_EQ(nativetest::readAll(inWritable("a.txt").string()), "first");
}

TEST_F(Unpack, UnsafeArchivesAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Wherever there is a good entry it comes first, so an unpacker that wrote while checking
    // would leave good.txt behind. The cut archive keeps its 512-byte header and 988 of the 2000
    // content bytes.
    const Case cases[] = {
        {"climbs out", TarBuilder().file("good.txt", "g").file("../evil.txt", "e").build()},
        {"climbs inside", TarBuilder().file("good.txt", "g").file("a/../../evil.txt", "e").build()},
        {"absolute", TarBuilder().file("good.txt", "g").file("/tmp/evil.txt", "e").build()},
        {"back slash", TarBuilder().file("good.txt", "g").file("..\\evil.txt", "e").build()},
        {"symbolic link", TarBuilder().file("good.txt", "g").file("link", "", '2').build()},
        {"hard link", TarBuilder().file("good.txt", "g").file("hard", "", '1').build()},
        {"damaged header", TarBuilder().file("good.txt", "g").build(true)},
        {"cut short", TarBuilder().file("good.txt", std::string(2000, 'g')).build().substr(0, 1500)},
        {"not an archive", std::string("just some text")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        // A folder for each case keeps one case's files from affecting the next check.
        const std::string folder = "case" + std::to_string(n++);
        unpack(putArchive(folder + "/bad.tar", c.bytes));
        ASSERT_TRUE(waitForResults(1));
        EXPECT_EQ(results, std::vector<int>{eUnzipError});
        EXPECT_FALSE(fs::exists(inWritable(folder + "/good.txt"))) << "nothing of a refused archive is written";
    }
    EXPECT_FALSE(fs::exists(dataDir() / "evil.txt"));
    // "../evil.txt" unpacked from case0 would land here, one level above the case's folder.
    EXPECT_FALSE(fs::exists(fs::path(getWritablePath()) / "evil.txt"));
}

TEST_F(Unpack, ArchivePathsOutsideTheWritableFolderAreRefused) {
    for (const char* path : {"../outside.tar", "/tmp/outside.tar", "a/../../outside.tar", ""}) {
        results.clear();
        native::ScopedLogCapture log;
        unpack(path);
        EXPECT_TRUE(log.contains("refused")) << path;
        EXPECT_TRUE(results.empty()) << "the answer comes on a later poll";
        // The refusal is logged during the call, but its result is delivered by the next poll; one
        // is enough.
        native::pollAll();
        EXPECT_EQ(results, std::vector<int>{eUnzipError}) << path;
    }
}

TEST_F(Unpack, AMissingArchiveFailsAndACancelledOneIsSilent) {
    unpack("nothing_here.tar");
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{eUnzipError});

    results.clear();
    const LoadHandle handle = unpack(putArchive("later.tar", TarBuilder().file("later.txt", "l").build()));
    EXPECT_TRUE(cancelLoadAsync(handle));
    // No result will come to wait for, so a few frames give a wrongly surviving request the chance
    // to show itself.
    testsupport::pumpFrames(5);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(fs::exists(inWritable("later.txt")));
}

}  // namespace
