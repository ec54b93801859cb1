// The native downloader's one shared instance. Tiles and resources are local
// in this build, so nothing is downloaded and the file-digest list it would
// keep has nothing to write: flushMD5File only logs that it was asked (the
// scene entry flushes on every entry after the first).
// Game thread only.
#pragma once

namespace native {

class XDownloader {
public:
    static XDownloader& getInstance();

    // Writes the file-digest list out; nothing is read back. In this build
    // the list is empty: one log line says so.
    void flushMD5File();

private:
    XDownloader() = default;
};

}  // namespace native
