/*
 * Keeps listeners in shared records, so that a list changed in the middle of a Dispatch stays
 * consistent through each record's removed flag.
 */
#include "engine/scene/Event.h"

#include <algorithm>

void EventBase::Append(Owner owner, std::string identity, std::function<void(void*)> call) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.Alive(); });
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(identity), std::move(call)}));
}

void EventBase::Dispatch(void* arguments) const {
    // The copy keeps the loop valid and a removed listener's function alive while listeners come
    // and go during the calls.
    for (const auto snapshot = listeners_; const auto& listener : snapshot)
        if (!listener->removed && listener->owner.Alive()) listener->call(arguments);
}

void EventBase::Remove(Owner owner) {
    // The predicate also sets the flag, which is how a Dispatch under way learns of the removal.
    std::erase_if(listeners_, [&](const auto& listener) { return listener->removed = listener->owner == owner; });
}

void EventBase::RemoveMatching(Owner owner, const std::string& identity) {
    std::erase_if(listeners_, [&](const auto& listener) {
        return listener->removed = listener->owner == owner && listener->identity == identity;
    });
}

void EventBase::Clear() {
    for (const auto& listener : listeners_) listener->removed = true;
    listeners_.clear();
}

bool EventBase::Empty() const {
    return std::ranges::none_of(listeners_, [](const auto& listener) { return listener->owner.Alive(); });
}
