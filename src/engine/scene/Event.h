// Events with owned listeners, and the single-slot callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"

// A slot for one function. Calling an empty slot does nothing, and the function may reassign its own slot.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function)
        : function_(std::move(function)) {}

    // These two do nothing once the owner is gone: {this, &Screen::Refresh} or {this, [this] { ... }}.
    Callback(Owner owner, std::function<void(Args...)> function)
        : function_([owner, function = std::move(function)](Args... args) {
              if (owner.Alive()) function(args...);
          }) {}
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
        : Callback(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); }) {}

    void operator()(Args... args) const {
        if (const auto copy = function_) copy(args...);
    }
    explicit operator bool() const { return static_cast<bool>(function_); }

private:
    std::function<void(Args...)> function_;
};

// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    // Removes every listener of that owner.
    void Remove(Owner owner);
    // Removes the listeners that were added with this owner and method.
    template <class Method>
    void Remove(Owner owner, Method method) {
        RemoveMatching(owner, IdentityOf(method));
    }
    void Clear();
    bool Empty() const;

protected:
    struct Listener {
        Owner owner;
        std::string identity;
        std::function<void(void* arguments)> call;
        bool removed = false;
    };

    template <class Method>
    static std::string IdentityOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    void Append(Owner owner, std::string identity, std::function<void(void*)> call);
    void Dispatch(void* arguments) const;

private:
    void RemoveMatching(Owner owner, const std::string& identity);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

// Calls its listeners at once, in the order they were added, whether or not their owners are active. One added
// during an emit waits for the next; one removed during an emit is skipped. An exception reaches the emitter.
template <class... Args>
class Event : public EventBase {
public:
    template <class F>
    requires std::is_invocable_v<F&, Args...>
    void Add(Owner owner, F function) { Append(owner, {}, Erased(std::move(function))); }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method) {
        Append(owner, IdentityOf(method), Erased([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    void Emit(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Dispatch(&arguments);
    }

private:
    template <class F>
    static std::function<void(void*)> Erased(F function) {
        return [function = std::move(function)](void* arguments) mutable {
            std::apply(function, *static_cast<std::tuple<Args&...>*>(arguments));
        };
    }
};
