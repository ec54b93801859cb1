// The native downloader's one shared instance. Tiles and resources are local
// in this build, so nothing is downloaded; the file-digest list it would keep
// has nothing to write, and flushMD5File only counts its calls (the scene
// entry flushes on every entry after the first).
// Game thread only.
#pragma once

namespace native {

class XDownloader {
public:
    static XDownloader& getInstance();

    // Writes the file-digest list out; nothing is read back.
    void flushMD5File() { ++flushes_; }
    int flushCount() const { return flushes_; }
    void resetForTests() { flushes_ = 0; }

private:
    XDownloader() = default;
    int flushes_ = 0;
};

}  // namespace native
