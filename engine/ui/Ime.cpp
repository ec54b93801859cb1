/*
 * Routes typed input to the one attached delegate and reports the start and end of input to the
 * hook. Attachment state is updated before delegates or the hook are called, so calls they make
 * back into the dispatcher see the new state.
 */
#include "engine/ui/Ime.h"

#include <string>

namespace engine {

ImeDispatcher& ImeDispatcher::instance() {
    static ImeDispatcher dispatcher;
    return dispatcher;
}

std::shared_ptr<ImeDelegate> ImeDispatcher::current() const {
    return _attached.lock();
}

void ImeDispatcher::attach(const std::shared_ptr<ImeDelegate>& delegate) {
    if (!delegate) return;
    auto before = current();
    if (before == delegate) return;
    _attached = delegate;
    _attachedRaw = delegate.get();
    if (before) before->detachedFromIme();
    // Moving from one field to another leaves the keyboard open, without a second hook call.
    if (!before && _hook) {
        KeyboardHook hook = _hook;
        hook(true);
    }
}

void ImeDispatcher::detach(const ImeDelegate* delegate) {
    // Comparing raw pointers lets a delegate detach from its destructor, when the weak pointer has
    // expired: held is then null and only the hook runs.
    if (!delegate || delegate != _attachedRaw) return;
    auto held = current();
    _attached.reset();
    _attachedRaw = nullptr;
    if (held) held->detachedFromIme();
    if (_hook) {
        KeyboardHook hook = _hook;
        hook(false);
    }
}

bool ImeDispatcher::isAttached(const ImeDelegate* delegate) const {
    return delegate && delegate == _attachedRaw && !_attached.expired();
}

bool ImeDispatcher::hasDelegate() const {
    return !_attached.expired();
}

void ImeDispatcher::dispatchInsertText(std::string_view utf8) {
    if (auto d = current()) d->insertText(utf8);
}

void ImeDispatcher::dispatchDeleteBackward() {
    if (auto d = current()) d->deleteBackward();
}

void ImeDispatcher::dispatchFinish() {
    if (auto d = current()) d->finishInput();
}

}  // namespace engine
