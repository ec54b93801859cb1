#include "native/downloader/XDownloader.h"

namespace native {

XDownloader& XDownloader::getInstance() {
    static XDownloader downloader;
    return downloader;
}

}  // namespace native
