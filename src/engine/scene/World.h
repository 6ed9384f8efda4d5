// One run of the engine: it owns the scenes and the per-run state, and steps them frame by frame.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneLoader.h"

class World {
public:
    // There is one world at a time.
    World();
    // Runs no hook, like a killed process. Call Quit first for an orderly end.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    void Step(float seconds);
    // Emits Application::OnQuit and destroys every scene.
    void Quit();
    bool QuitRequested() const;

    // Holds back the hooks of the components that `assemble` adds, then runs them in the order of adding.
    void Assemble(const std::function<void()>& assemble);

    RoutineScheduler& Routines() { return routines_; }
    SceneLoader& Loader() { return loader_; }

private:
    friend class Component;
    friend class Node;
    friend class SceneLoader;
    friend void* per_run::Find(size_t);
    friend void* per_run::Keep(size_t, void*, void (*)(void*));

    enum Tick { kFixedUpdate, kUpdate, kLateUpdate };
    struct TickList {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };
    struct Kept {
        size_t slot;
        void (*destroy)(void*);
    };

    static void RunHook(Component& component, void (Component::*hook)(), const char* name);
    static void SortByAssembly(std::vector<Ref<Component>>& components);
    Node& AddRoot(std::string name);
    void Adopt(Component& component);
    void ReleaseHeld();
    void Enlist(Component& component);
    void RunStarts();
    void RunTicks(Tick tick, void (Component::*hook)(), const char* name);
    void Doom(Node& node) { doomedNodes_.push_back(node); }
    void Doom(Component& component) { doomedComponents_.push_back(component); }
    void DestroyDoomed();
    void Bury(Node& node);

    std::vector<std::unique_ptr<Node>> roots_;
    RoutineScheduler routines_;
    SceneLoader loader_;

    uint64_t componentsAdded_ = 0;
    int assemblyDepth_ = 0;
    std::vector<Ref<Component>> held_;
    std::vector<Ref<Component>> awaitingStart_;
    std::array<TickList, 3> ticks_;

    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    // Destroyed objects keep their memory to the end of the frame: their own code may still be on the stack.
    std::vector<std::unique_ptr<Object>> graveyard_;

    std::vector<void*> perRun_;
    std::vector<Kept> perRunOrder_;
};
