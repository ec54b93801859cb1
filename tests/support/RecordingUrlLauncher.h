// A launcher that records the addresses it is handed instead of starting a
// browser, installed for the life of the object; the desktop's launcher is
// back afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "native/system/UrlLauncher.h"

namespace testsupport {

class RecordingUrlLauncher : public native::UrlLauncher {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return succeeds;
    }
    std::vector<std::string> opened;
    // What open answers: false plays a desktop without a browser opener.
    bool succeeds = true;
};

class ScopedRecordingLauncher {
public:
    ScopedRecordingLauncher() : launcher_(std::make_shared<RecordingUrlLauncher>()) {
        native::setUrlLauncher(launcher_);
    }
    ~ScopedRecordingLauncher() { native::setUrlLauncher(nullptr); }
    ScopedRecordingLauncher(const ScopedRecordingLauncher&) = delete;
    ScopedRecordingLauncher& operator=(const ScopedRecordingLauncher&) = delete;

    RecordingUrlLauncher* operator->() const { return launcher_.get(); }
    const std::vector<std::string>& opened() const { return launcher_->opened; }

private:
    std::shared_ptr<RecordingUrlLauncher> launcher_;
};

}  // namespace testsupport
