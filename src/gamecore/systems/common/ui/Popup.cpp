#include "gamecore/systems/common/ui/Popup.h"

#include <algorithm>
#include <map>
#include <utility>

#include "gamecore/systems/common/model/PopupModel.h"
#include "outside/webview/WebViewWin.h"

namespace {

// The running scene's share of the boxes: it holds every open box, in
// opening order, until the box is closed.
std::vector<std::shared_ptr<Popup>>& openBoxes() {
    static std::vector<std::shared_ptr<Popup>> boxes;
    return boxes;
}

std::map<std::string, std::weak_ptr<Popup>, std::less<>>& uniqueKeys() {
    static std::map<std::string, std::weak_ptr<Popup>, std::less<>> keys;
    return keys;
}

}  // namespace

std::shared_ptr<Popup> Popup::create(std::string content, Function onOkBtnClicked, int btnNum,
                                     std::vector<std::string> btnCaptions, std::optional<std::string> txtTitle,
                                     std::optional<float> contentSize, std::optional<std::string> uniqueKey,
                                     bool needSelectTip, std::optional<std::string> tipKey, bool noclose) {
    Args args;
    args.content = std::move(content);
    args.btnNum = btnNum;
    args.btnCaptions = std::move(btnCaptions);
    args.txtTitle = std::move(txtTitle);
    args.contentSize = contentSize;
    args.uniqueKey = std::move(uniqueKey);
    args.needSelectTip = needSelectTip;
    args.tipKey = std::move(tipKey);
    args.noclose = noclose;
    auto box = open(std::move(args));
    box->setOkBtnClickedCallback(std::move(onOkBtnClicked));
    return box;
}

std::shared_ptr<Popup> Popup::open(Args args) {
    // The box takes the screen from an open web page.
    WebViewWin::hideIfOpen();
    if (args.uniqueKey) {
        if (auto older = findByKey(*args.uniqueKey)) older->destroy();
    }
    std::shared_ptr<Popup> box(new Popup(std::move(args)));
    box->open_ = true;
    // A key ticked before opens the box ticked.
    if (box->hasTickBox()) box->ticked_ = !PopupModel::instance().getNeedTipFlag(*box->args_.tipKey);
    if (box->args_.uniqueKey) uniqueKeys()[*box->args_.uniqueKey] = box;
    openBoxes().push_back(box);
    return box;
}

void Popup::destroy() {
    if (!open_) return;
    open_ = false;
    if (args_.uniqueKey) {
        auto& keys = uniqueKeys();
        auto it = keys.find(*args_.uniqueKey);
        if (it != keys.end() && it->second.lock().get() == this) keys.erase(it);
    }
    okBtnClickedCallback_ = nullptr;
    cancelBtnClickedCallback_ = nullptr;
    auto& boxes = openBoxes();
    // Released last: the caller may hold this box only through the list.
    std::shared_ptr<Popup> keep;
    auto it = std::find_if(boxes.begin(), boxes.end(), [this](const auto& b) { return b.get() == this; });
    if (it != boxes.end()) {
        keep = std::move(*it);
        boxes.erase(it);
    }
}

void Popup::clickOk() {
    if (!open_) return;
    auto keep = findSelf();
    Function fn = okBtnClickedCallback_;
    if (fn) fn();
    if (!args_.noclose) destroy();
}

void Popup::clickCancel() {
    if (!open_ || buttonCount() == 1) return;
    auto keep = findSelf();
    Function fn = cancelBtnClickedCallback_;
    if (fn) fn();
    destroy();
}

void Popup::clickTickBox() {
    if (!open_ || !hasTickBox()) return;
    ticked_ = !ticked_;
    PopupModel::instance().setNeedTipFlag(*args_.tipKey, !ticked_);
}

std::shared_ptr<Popup> Popup::findSelf() {
    for (const auto& b : openBoxes()) {
        if (b.get() == this) return b;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Popup>> Popup::openPopups() {
    return openBoxes();
}

std::shared_ptr<Popup> Popup::findByKey(std::string_view key) {
    auto& keys = uniqueKeys();
    auto it = keys.find(key);
    if (it == keys.end()) return nullptr;
    auto box = it->second.lock();
    if (!box || !box->open_) {
        keys.erase(it);
        return nullptr;
    }
    return box;
}

void Popup::destroyAll() {
    const auto boxes = openBoxes();
    for (const auto& b : boxes) b->destroy();
    uniqueKeys().clear();
}
