// A behaviour attached to a node. Its hooks run in the order they are declared here.
#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

class Component : public Object {
public:
    // Not yet valid in the constructor: use Build.
    Node& GetNode() const { return *node_; }
    // The class's name without namespaces.
    std::string ClassName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    // Of the node.
    void SetActive(bool active) { node_->SetActive(active); }
    bool ActiveSelf() const { return node_->ActiveSelf(); }
    bool ActiveInHierarchy() const { return node_->ActiveInHierarchy(); }

    // Runs the routine at once up to its first wait. It stops when the node is deactivated, and does not start
    // on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

protected:
    // As soon as the component is added, active or not: makes its child nodes and fills its references.
    virtual void Build() {}
    // The creation hook: at the node's first activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, after every pending creation hook and before the first update.
    virtual void Start() {}

private:
    // Overridden like the others, but never called from an override: reaching these unsubscribes the component.
    virtual void FixedUpdate() { ticks_[0] = false; }
    virtual void Update() { ticks_[1] = false; }
    virtual void LateUpdate() { ticks_[2] = false; }

protected:
    virtual void OnDisable() {}
    // Only if the creation hook ran.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;

    void SyncWithNode();
    void TearDown();

    Node* node_ = nullptr;
    uint64_t order_ = 0;
    bool enabled_ = true;
    bool held_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
    bool listed_[3] = {};
    bool ticks_[3] = {true, true, true};
};
