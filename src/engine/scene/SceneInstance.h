// The base of a component that others reach through T::Instance().
#pragma once

#include "engine/scene/PerRun.h"
#include "engine/scene/Ref.h"

template <class T>
class SceneInstance {
public:
    // Empty before the component has claimed the place, and after it is gone.
    static Ref<T> Instance() { return PerRun<Slot>().instance; }

protected:
    static void SetInstance(Ref<T> instance) { PerRun<Slot>().instance = instance; }

    // For the creation hook: the first one stays, and a later duplicate destroys its node and gets false.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (Instance() && Instance() != self) {
            self->GetNode().Destroy();
            return false;
        }
        SetInstance(self);
        return true;
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};
