// The base of a component that any code reaches through T::Instance(), which finds it or makes it.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"

// A subclass declares: static constexpr SingletonAttribute kSingleton{"SoundManager", true};
struct SingletonAttribute {
    // With a name, a missing instance is made, and builds itself in Build().
    std::string_view Name;
    // Keeps an instance that was found at the top of a scene across scene loads.
    bool IsDontDestroy = false;
};

template <class T, class Base = Component>
class Singleton : public Base {
public:
    static constexpr SingletonAttribute kSingleton{};

    // Empty only when none exists and the attribute has no name.
    static Ref<T> Instance() {
        if (!Instantiated() && !Adopt() && !T::kSingleton.Name.empty()) Make();
        return PerRun<Slot>()._instance;
    }
    static void SetInstance(Ref<T> instance) { PerRun<Slot>()._instance = instance; }
    static bool Instantiated() { return static_cast<bool>(PerRun<Slot>()._instance); }

protected:
    void OnCreate() override {
        Base::OnCreate();
        const Ref<T> kept = Instantiated() ? Instance() : Ref<T>(Scenes::Find<T>(true));
        isDestroy = kept && kept.Get() != this;
        if (isDestroy) this->GetNode().Destroy();
        OnAwake();
    }
    // Also runs on a duplicate.
    virtual void OnAwake() {}

    // This is a duplicate, on its way out.
    bool isDestroy = false;

private:
    struct Slot {
        Ref<T> _instance;
    };

    static bool Adopt() {
        const std::vector<T*> found = Scenes::FindAll<T>(true);
        if (found.empty()) return false;
        SetInstance(found.front());
        for (size_t i = 1; i < found.size(); ++i) found[i]->GetNode().Destroy();
        Node& node = found.front()->GetNode();
        const bool isTopLevel = node.Parent() && !node.Parent()->Parent();
        if (T::kSingleton.IsDontDestroy && isTopLevel) Scenes::KeepAcrossLoads(node);
        return true;
    }

    static void Make() {
        Scenes::Active().Instantiate({std::string(T::kSingleton.Name), [](Node& node) {
                                          T& made = node.Add<T>();
                                          node.SetName(made.ClassName());
                                          SetInstance(made);
                                      }});
    }
};
