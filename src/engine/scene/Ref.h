// Objects with a checked lifetime, and the handle by which everyone but their owner holds them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

// A slot of the object table and the generation that lived in it. The default id is never alive.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool Alive() const;
    bool operator==(const ObjectId&) const = default;
};

// Anything that can be referred to by a Ref, or own listeners and tweens.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

protected:
    // Makes every Ref test false while the memory stays valid for the code that is still running in it.
    void Retire();

private:
    ObjectId id_;
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

// Tests false once its object is gone, and throws when followed then. T may be incomplete where it is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), id_(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when empty or gone.
    T* Get() const { return id_.Alive() ? object_ : nullptr; }
    T* operator->() const {
        if (!id_.Alive()) ThrowDeadRef(typeid(T*));
        return object_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id_.Alive(); }

    // All dead and empty references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

// What a listener, tween or delayed call dies with: pass `this`, a node or a Ref.
class Owner {
public:
    Owner(const Object* object) : id_(object ? object->Id() : ObjectId{}) {}
    Owner(const Object& object) : id_(object.Id()) {}
    template <class T>
    Owner(const Ref<T>& ref) : Owner(ref.Get()) {}

    // Lives until the game quits: the owner for static stores.
    static Owner Run();

    bool Alive() const { return id_.Alive(); }
    bool operator==(const Owner&) const = default;

private:
    ObjectId id_;
};
