/*
 * Keeps radio buttons and their group in step. The group holds weak pointers to its buttons and
 * each button a raw pointer back, so each side's destructor clears what the other holds. Selection
 * changes made through the group go through select, except when a click clears the selection or a
 * button joins already selected. A click sends the buttons' own events and then the group's, while
 * the setSelectedButton calls send at most the group's.
 */
#include "engine/ui/RadioButton.h"

#include <algorithm>
#include <utility>

namespace engine {

RadioButton::RadioButton() = default;

RadioButton::~RadioButton() {
    if (_group) {
        if (_group->_selected == this) _group->_selected = nullptr;
        // The weak pointer to this button has already expired when its destructor runs, so compact
        // drops it too.
        _group->compact();
    }
}

std::shared_ptr<RadioButton> RadioButton::create(std::string background, std::string cross, TextureResType type) {
    auto button = create();
    button->loadTextures(std::move(background), {}, std::move(cross), {}, {}, type);
    return button;
}

void RadioButton::dispatchSelectChanged(bool selected) {
    if (!_callback) return;
    // Called through a copy, since the listener may replace or clear _callback.
    Callback fn = _callback;
    fn(this, selected ? EventType::Selected : EventType::Unselected);
}

void RadioButton::onReleasedInside() {
    // In a group the click is the group's to decide. Without one, a click can only select the
    // button, never unselect it.
    if (_group) {
        _group->onButtonClicked(this);
        return;
    }
    if (!_selected) {
        setSelected(true);
        dispatchSelectChanged(true);
    }
}

void RadioButton::copySpecialProperties(const Widget& model) {
    AbstractCheckButton::copySpecialProperties(model);
    // The copy takes the listener but not the group; it joins one only through addRadioButton.
    if (const auto* m = dynamic_cast<const RadioButton*>(&model)) _callback = m->_callback;
}

RadioButtonGroup::RadioButtonGroup() = default;

RadioButtonGroup::~RadioButtonGroup() {
    for (auto& weak : _buttons) {
        // Buttons may outlive the group, so their pointers back to it are cleared.
        if (auto b = weak.lock()) b->_group = nullptr;
    }
}

void RadioButtonGroup::compact() {
    std::erase_if(_buttons, [](const std::weak_ptr<RadioButton>& w) { return w.expired(); });
}

// Indexes count living buttons only: with the entries A, expired, C, the index of C is 1.
// getRadioButtonByIndex counts the same way.
int RadioButtonGroup::indexOf(const RadioButton* button) const {
    int i = 0;
    for (const auto& weak : _buttons) {
        auto b = weak.lock();
        if (!b) continue;
        if (b.get() == button) return i;
        ++i;
    }
    return -1;
}

void RadioButtonGroup::addRadioButton(const std::shared_ptr<RadioButton>& button) {
    if (!button || button->_group == this) return;
    if (button->_group) button->_group->removeRadioButton(button);
    compact();
    _buttons.push_back(button);
    button->_group = this;
    if (button->isSelected()) {
        if (_selected) {
            // The group already has a selection, so the newcomer gives up its own, without an
            // event.
            button->setSelected(false);
        } else {
            _selected = button.get();
        }
    }
    if (!_allowedNoSelection && !_selected) select(button.get(), false);
}

void RadioButtonGroup::removeRadioButton(const std::shared_ptr<RadioButton>& button) {
    if (!button || button->_group != this) return;
    std::erase_if(_buttons, [&](const std::weak_ptr<RadioButton>& w) {
        auto b = w.lock();
        return !b || b == button;
    });
    // The button leaves with its selected state unchanged. Its entry is erased first, so the
    // replacement picked below cannot be the same button.
    button->_group = nullptr;
    if (_selected == button.get()) {
        _selected = nullptr;
        if (!_allowedNoSelection) {
            if (auto first = getRadioButtonByIndex(0)) select(first.get(), false);
        }
    }
}

void RadioButtonGroup::removeAllRadioButtons() {
    for (auto& weak : _buttons) {
        if (auto b = weak.lock()) b->_group = nullptr;
    }
    _buttons.clear();
    _selected = nullptr;
}

std::size_t RadioButtonGroup::getNumberOfRadioButtons() const {
    return static_cast<std::size_t>(
        std::count_if(_buttons.begin(), _buttons.end(), [](const auto& w) { return !w.expired(); }));
}

std::shared_ptr<RadioButton> RadioButtonGroup::getRadioButtonByIndex(int index) const {
    if (index < 0) return nullptr;
    int i = 0;
    for (const auto& weak : _buttons) {
        auto b = weak.lock();
        if (!b) continue;
        if (i == index) return b;
        ++i;
    }
    return nullptr;
}

int RadioButtonGroup::getSelectedButtonIndex() const {
    return _selected ? indexOf(_selected) : -1;
}

void RadioButtonGroup::select(RadioButton* button, bool withEvent) {
    // Choosing the selected button again changes nothing and sends no event.
    if (button == _selected) return;
    if (_selected) _selected->setSelected(false);
    _selected = button;
    // A null button leaves the group without a selection, whatever _allowedNoSelection says.
    if (button) button->setSelected(true);
    if (withEvent && _callback) {
        Callback fn = _callback;
        fn(button, button ? indexOf(button) : -1, EventType::SelectChanged);
    }
}

void RadioButtonGroup::setSelectedButton(int index) {
    auto b = getRadioButtonByIndex(index);
    if (!b) return;
    select(b.get(), true);
}

void RadioButtonGroup::setSelectedButton(const std::shared_ptr<RadioButton>& button) {
    if (!button || button->_group != this) return;
    select(button.get(), true);
}

void RadioButtonGroup::setSelectedButtonWithoutEvent(int index) {
    auto b = getRadioButtonByIndex(index);
    if (!b) return;
    select(b.get(), false);
}

void RadioButtonGroup::setSelectedButtonWithoutEvent(const std::shared_ptr<RadioButton>& button) {
    if (!button || button->_group != this) return;
    select(button.get(), false);
}

void RadioButtonGroup::onButtonClicked(RadioButton* button) {
    if (button == _selected) {
        if (!_allowedNoSelection) return;
        button->setSelected(false);
        _selected = nullptr;
        button->dispatchSelectChanged(false);
        if (_callback) {
            Callback fn = _callback;
            fn(nullptr, -1, EventType::SelectChanged);
        }
        return;
    }
    RadioButton* before = _selected;
    // The state is complete before the first listener runs, so each one already sees the new
    // selection. The order is the old button, the new button, then the group.
    select(button, false);
    if (before) before->dispatchSelectChanged(false);
    button->dispatchSelectChanged(true);
    if (_callback) {
        Callback fn = _callback;
        fn(button, indexOf(button), EventType::SelectChanged);
    }
}

}  // namespace engine
