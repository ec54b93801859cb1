#include "gamecore/systems/common/ui/Popup.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <optional>
#include <map>
#include <utility>

#include "common/helpers/ReadableColour.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "outside/RichTextHelper.h"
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

constexpr int kContentFontSize = 22;
constexpr int kContentColour = 0x32373b;
constexpr float kDefaultContentWidth = 376.0f;
constexpr engine::Vec2 kTopLeftContent{20.0f, 140.0f};
constexpr float kOneButtonShift = 100.0f;
// The layout's area of the content between the title and the buttons.
constexpr const char* kTextArea = "Panel_text";

// Marks written for a dark box (white, gold, light green runs) would vanish on
// the light one: each such colour is darkened in its own hue until it reads.
constexpr double kPopupLeastContrast = 3.0;

// A colour mark "{c=rrggbb}" at `at`: its length, else 0.
std::size_t colourMarkAt(const std::string& text, std::size_t at) {
    constexpr std::size_t kMark = 10;
    if (text.compare(at, 3, "{c=") != 0 || at + kMark > text.size() || text[at + kMark - 1] != '}') return 0;
    for (std::size_t i = at + 3; i < at + kMark - 1; ++i) {
        if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return 0;
    }
    return kMark;
}

// A text centred in the width its caller gives, wrapped at that width, can
// leave its last glyph or two alone on a line ("…购买1个祈福礼" over "盒").
// The text keeps its lines but is wrapped at the narrowest width that gives
// it no more of them, so its wrapped lines come out about as long as each
// other. A text that does not wrap keeps the whole width with each line
// centred in it: aligned left, a short line would stand left of the middle.
void balanceLines(engine::RichText& text, float width) {
    text.setWrapWidth(width);
    text.formatText();
    const std::size_t lines = text.getLineCount();
    text.ignoreContentAdaptWithSize(true);
    text.formatText();
    if (text.getLineCount() >= lines) {
        text.setHorizontalAlignment(engine::TextAlign::Center);
        text.setWrapWidth(width);
        text.formatText();
        return;
    }
    // The narrowest width, to a pixel, at which the text takes no more lines.
    float fits = width;
    float low = width / 2.0f;
    while (fits - low > 1.0f) {
        const float mid = (low + fits) / 2.0f;
        text.setWrapWidth(mid);
        text.formatText();
        if (text.getLineCount() <= lines) {
            fits = mid;
        } else {
            low = mid;
        }
    }
    text.setWrapWidth(std::ceil(fits));
    text.formatText();
}

// Callers place a short text for a box of their own with blank lines and
// spaces in front of it ("   \n\n\n{c=32373b}            重连失败，请返回登录");
// how far spaces carry depends on the font, so such a text lands off the
// middle of this box. The text without that padding (the blank lines before
// it, the spaces that start its lines and end it, its marks kept), or none
// when the text starts with a visible character.
std::optional<std::string> withoutPadding(const std::string& content) {
    std::string out;
    out.reserve(content.size());
    bool lineStart = true;
    bool seenText = false;
    bool padded = false;
    for (std::size_t i = 0; i < content.size();) {
        if (const std::size_t mark = colourMarkAt(content, i)) {
            out.append(content, i, mark);
            i += mark;
            continue;
        }
        const char c = content[i];
        if (c == ' ' && lineStart) {
            padded = padded || !seenText;
            ++i;
            continue;
        }
        if (c == '\n' && !seenText) {
            padded = true;
            ++i;
            continue;
        }
        lineStart = c == '\n';
        seenText = true;
        out.push_back(c);
        ++i;
    }
    if (!padded) return std::nullopt;
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    return out;
}

template <typename T>
std::shared_ptr<T> seek(const engine::NodePtr& root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engine::seekWidgetByName(root.get(), name));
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
    box->buildView();
    return box;
}

void Popup::buildView() {
    const auto& scene = engine::Director::instance().getRunningScene();
    if (!scene) return;
    auto root = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!root) return;
    confirm_btn_ = seek<engine::Button>(root, "Button_confirm");
    cancelBtn_ = seek<engine::Button>(root, "Button_close");
    checkBoxBtn_ = seek<engine::CheckBox>(root, "check_box_btn");
    checkBoxText_ = seek<engine::Text>(root, "check_box_text");
    title_ = seek<engine::Text>(root, "Text_titile");
    auto panel = seek<engine::Widget>(root, "Image_bg2");
    closeWin_ = seek<engine::Button>(root, "Button_closewin");
    if (!confirm_btn_ || !cancelBtn_ || !checkBoxBtn_ || !checkBoxText_ || !title_ || !panel || !closeWin_) return;
    root->setContentSize(engine::Director::instance().getWinSize());
    if (auto layout = std::dynamic_pointer_cast<engine::Layout>(root)) layout->forceDoLayout();

    std::weak_ptr<Popup> self = findSelf();
    const bool tick = hasTickBox();
    checkBoxBtn_->setVisible(tick);
    checkBoxText_->setVisible(tick);
    checkBoxBtn_->setSelected(ticked_);
    checkBoxBtn_->addEventListener([self](engine::CheckBox*, engine::CheckBox::EventType) {
        if (auto box = self.lock()) box->clickTickBox();
    });
    if (buttonCount() == 1) {
        cancelBtn_->setVisible(false);
        confirm_btn_->setPositionX(confirm_btn_->getPositionX() - kOneButtonShift);
    } else {
        cancelBtn_->addClickEventListenerEx([self](engine::Widget*) {
            if (auto box = self.lock()) box->clickCancel();
        });
    }
    closeWin_->setVisible(args_.showClose);
    if (args_.showClose) {
        closeWin_->addClickEventListenerEx([self](engine::Widget*) {
            if (auto box = self.lock()) box->clickClose();
        });
    }
    if (!args_.btnCaptions.empty()) confirm_btn_->setTitleText(args_.btnCaptions[0]);
    if (args_.btnCaptions.size() > 1) cancelBtn_->setTitleText(args_.btnCaptions[1]);
    if (args_.txtTitle) title_->setString(*args_.txtTitle);
    confirm_btn_->addClickEventListenerEx([self](engine::Widget*) {
        if (auto box = self.lock()) box->clickOk();
    });

    placeContent(*panel, args_.content);
    scene->addChild(root, kZOrder);
    view_ = std::move(root);
}

void Popup::placeContent(engine::Node& panel, const std::string& content) {
    if (contentText_) contentText_->removeFromParent();
    const auto* body = dynamic_cast<const engine::Layout*>(&panel);
    const std::optional<std::string> unpadded = withoutPadding(content);
    const std::string& text = unpadded ? *unpadded : content;
    const std::string shown = body ? readable::marksOn(text, body->getBackGroundColor(), kPopupLeastContrast) : text;
    contentText_ = RichTextHelper::create(RichTextHelper::label(shown, kContentFontSize, kContentColour, 255),
                                          args_.contentSize.value_or(kDefaultContentWidth));
    if (args_.contentSize) balanceLines(*contentText_, *args_.contentSize);
    if (unpadded) {
        // A placed text stands in the middle of the text area, each line centred.
        contentText_->setHorizontalAlignment(engine::TextAlign::Center);
        contentText_->setAnchorPoint({0.5f, 0.5f});
        const auto area = engine::seekWidgetByName(&panel, kTextArea);
        const engine::Rect box = area ? area->getBoundingBox() : engine::Rect({0.0f, 0.0f}, panel.getContentSize());
        contentText_->setPosition(box.getMidX(), box.getMidY());
    } else if (args_.contentSize) {
        contentText_->setAnchorPoint({0.5f, 0.5f});
        const engine::Size area = panel.getContentSize();
        contentText_->setPosition(area.width / 2.0f, area.height / 2.0f);
    } else {
        contentText_->setAnchorPoint({0.0f, 1.0f});
        contentText_->setPosition(kTopLeftContent);
        // A text of several lines hung from the top left runs down past the
        // text area onto the buttons ("亲爱的玩家：\n您好，请留意…" takes
        // three): such a text stands centred in the text area instead, its
        // lines about as long as each other and each centred.
        contentText_->formatText();
        const auto area = engine::seekWidgetByName(&panel, kTextArea);
        if (area && kTopLeftContent.y - contentText_->getContentSize().height < area->getBoundingBox().getMinY()) {
            balanceLines(*contentText_, kDefaultContentWidth);
            contentText_->setHorizontalAlignment(engine::TextAlign::Center);
            contentText_->formatText();
            contentText_->setAnchorPoint({0.5f, 0.5f});
            const engine::Rect box = area->getBoundingBox();
            contentText_->setPosition(box.getMidX(), box.getMidY());
        }
    }
    panel.addChild(contentText_);
}

void Popup::destroy() {
    if (!open_) return;
    open_ = false;
    if (view_) {
        view_->removeFromParent();
        view_ = nullptr;
    }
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

bool Popup::onRunningScene() const {
    const auto& scene = engine::Director::instance().getRunningScene();
    return open_ && view_ && scene && view_->getParent() == scene.get();
}

void Popup::clickClose() {
    if (!open_ || !args_.showClose) return;
    destroy();
}

void Popup::clickTickBox() {
    if (!open_ || !hasTickBox()) return;
    ticked_ = !ticked_;
    if (checkBoxBtn_) checkBoxBtn_->setSelected(ticked_);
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
