// Radio buttons and their group. A click selects a radio button; a selected
// one stays selected when clicked again, unless its group allows having no
// selection. A group keeps at most one of its buttons selected: selecting one
// unselects the one before. Without permission for no selection, the first
// button added to an empty group becomes the selected one.
//
// The group refers to its buttons without owning them (they live in the
// widget tree); a button that has gone is skipped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/CheckBox.h"

namespace engine {

class RadioButtonGroup;

class RadioButton : public AbstractCheckButton {
public:
    enum class EventType { Selected, Unselected };
    using Callback = std::function<void(RadioButton* sender, EventType type)>;

    RadioButton();
    ~RadioButton() override;
    static std::shared_ptr<RadioButton> create() { return std::make_shared<RadioButton>(); }
    static std::shared_ptr<RadioButton> create(std::string background, std::string cross,
                                               TextureResType type = TextureResType::File);

    void addEventListener(Callback callback) { _callback = std::move(callback); }
    void releaseListeners() override {
        AbstractCheckButton::releaseListeners();
        _callback = nullptr;
    }
    RadioButtonGroup* getGroup() const { return _group; }

protected:
    void onReleasedInside() override;
    WidgetPtr createCloneInstance() const override { return RadioButton::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    friend class RadioButtonGroup;
    void dispatchSelectChanged(bool selected);

    Callback _callback;
    // Set by the group while the button belongs to it; the group clears it.
    RadioButtonGroup* _group = nullptr;
};

class RadioButtonGroup : public Widget {
public:
    enum class EventType { SelectChanged };
    using Callback = std::function<void(RadioButton* selected, int index, EventType type)>;

    RadioButtonGroup();
    ~RadioButtonGroup() override;
    static std::shared_ptr<RadioButtonGroup> create() { return std::make_shared<RadioButtonGroup>(); }

    void addEventListener(Callback callback) { _callback = std::move(callback); }
    void releaseListeners() override {
        Widget::releaseListeners();
        _callback = nullptr;
    }

    // A button belongs to one group at a time; adding it here takes it out of its former group.
    void addRadioButton(const std::shared_ptr<RadioButton>& button);
    void removeRadioButton(const std::shared_ptr<RadioButton>& button);
    void removeAllRadioButtons();
    std::size_t getNumberOfRadioButtons() const;
    std::shared_ptr<RadioButton> getRadioButtonByIndex(int index) const;
    // -1 when nothing is selected.
    int getSelectedButtonIndex() const;

    // Selects the button (by index or pointer) and sends the group's event.
    void setSelectedButton(int index);
    void setSelectedButton(const std::shared_ptr<RadioButton>& button);
    void setSelectedButtonWithoutEvent(int index);
    void setSelectedButtonWithoutEvent(const std::shared_ptr<RadioButton>& button);
    // Leaves no button selected, without the group's event (a page shown by
    // a control outside the group, such as the chat window's mail button).
    void clearSelectionWithoutEvent() { select(nullptr, false); }

    void setAllowedNoSelection(bool allowed) { _allowedNoSelection = allowed; }
    bool isAllowedNoSelection() const { return _allowedNoSelection; }

protected:
    WidgetPtr createCloneInstance() const override { return RadioButtonGroup::create(); }

private:
    friend class RadioButton;
    void compact();
    int indexOf(const RadioButton* button) const;
    void select(RadioButton* button, bool withEvent);
    // A click on one of the buttons.
    void onButtonClicked(RadioButton* button);

    std::vector<std::weak_ptr<RadioButton>> _buttons;
    RadioButton* _selected = nullptr;
    Callback _callback;
    bool _allowedNoSelection = false;
};

}  // namespace engine
