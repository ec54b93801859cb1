/*
 * Creates the shared downloader on the first getInstance() call; a flush writes one log line and
 * changes no state.
 */
#include "native/downloader/XDownloader.h"

#include "native/system/SystemHelpers.h"

namespace native {

XDownloader& XDownloader::getInstance() {
    static XDownloader downloader;
    return downloader;
}

void XDownloader::flushMD5File() {
    SystemHelpers::log("[XDownloader] flushMD5File: no file-digest list in this build (resources are local)");
}

}  // namespace native
