/*
 * Stores an event's listeners in a shared list that is copied only when a change meets a snapshot
 * still in use. Changes go through `Writable`, which also drops expired listeners, while a raise
 * walks the list it took.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace lantern::detail {
namespace {

thread_local std::size_t storedListeners = 0;

}  // namespace

// Copying a list shares its listeners, so the count follows the listeners themselves and not the
// lists.
ListenerList::Listener::Listener(DelegateKey listenerKey) : key(std::move(listenerKey)) {
    ++storedListeners;
}

ListenerList::Listener::~Listener() {
    --storedListeners;
}

std::size_t ListenerList::TotalStored() {
    return storedListeners;
}

ListenerList::Listeners& ListenerList::Writable() {
    if (!listeners_) {
        listeners_ = std::make_shared<Listeners>();
    } else if (listeners_.use_count() > 1) {
        // The copy must precede the erasing below, or a running raise would lose its place.
        listeners_ = std::make_shared<Listeners>(*listeners_);
    }
    std::erase_if(*listeners_, [](const auto& listener) { return listener->key.Expired(); });
    return *listeners_;
}

void ListenerList::Append(std::shared_ptr<const Listener> listener) {
    Writable().push_back(std::move(listener));
}

void ListenerList::RemoveLast(const DelegateKey& key) {
    if (!listeners_) return;
    Listeners& listeners = Writable();
    const auto found =
        std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) { return listener->key == key; });
    // A reverse iterator's `base` lies one element further on, hence the step before converting.
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
}

void ListenerList::RemoveAll(const Tracked* owner) {
    if (!listeners_) return;
    std::erase_if(Writable(), [&](const auto& listener) { return listener->key.IsOwnedBy(owner); });
}

std::size_t ListenerList::Count() const {
    if (!listeners_) return 0;
    return std::ranges::count_if(*listeners_, [](const auto& listener) { return !listener->key.Expired(); });
}

}  // namespace lantern::detail
