/*
 * Runs the engine frame by frame: loads, starts, input, fixed steps, updates, routines, late
 * updates, destruction, then layout. Added components are held until the outermost Assemble ends,
 * wait for their Start, and only then join the tick lists. Doomed objects are torn down after the
 * late updates and stay in the graveyard until the frame ends. Per-run values live in numbered
 * slots of the current world.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Faults.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameClock.h"

namespace {

World* current = nullptr;

struct Notices {
    std::array<Event<>, static_cast<size_t>(Phase::End) + 1> phases;
    Event<bool> focus;
    Event<> quit;
    bool quitRequested = false;
};

void RunPhase(Phase phase) {
    Faults::Guard("an engine system", [phase] { Frame::On(phase).Emit(); });
}

}  // namespace

Event<>& Frame::On(Phase phase) {
    return PerRun<Notices>().phases[static_cast<size_t>(phase)];
}
Event<bool>& Application::OnFocus() {
    return PerRun<Notices>().focus;
}
Event<>& Application::OnQuit() {
    return PerRun<Notices>().quit;
}
void Application::RequestQuit() {
    PerRun<Notices>().quitRequested = true;
}

// Slot numbers last for the whole process, so a slot is the same index in every world.
size_t per_run::NewSlot() {
    static size_t slots = 0;
    return slots++;
}

void* per_run::Find(size_t slot) {
    const auto& values = World::Current().perRun_;
    return slot < values.size() ? values[slot] : nullptr;
}

// The order of keeping is recorded because the destructor destroys the values in reverse.
void* per_run::Keep(size_t slot, void* value, void (*destroy)(void*)) {
    World& world = World::Current();
    if (slot >= world.perRun_.size()) world.perRun_.resize(slot + 1);
    world.perRunOrder_.push_back({slot, destroy});
    return world.perRun_[slot] = value;
}

World::World() {
    if (current) throw std::logic_error("a world is running already");
    current = this;
    // The persistent root must come first: Quit keeps roots_.front() and destroys the other roots.
    AddRoot("Persistent");
}

World::~World() {
    routines_.Clear();
    loader_.Clear();
    for (const auto& root : roots_) root->RetireTree();
    graveyard_.clear();
    for (auto roots = std::exchange(roots_, {}); !roots.empty();) roots.pop_back();
    while (!perRunOrder_.empty()) {
        const Kept last = perRunOrder_.back();
        perRunOrder_.pop_back();
        last.destroy(perRun_[last.slot]);
        perRun_[last.slot] = nullptr;
    }
    // Cleared last, since the values destroyed above may still look up others through Current.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no world is running");
    return *current;
}

void World::Step(float seconds) {
    FrameClock& clock = PerRun<FrameClock>();
    clock.Advance(seconds);

    // Before RunStarts, so that components of a scene completed here start in this frame.
    loader_.CompletePending();
    RunStarts();
    RunPhase(Phase::Input);
    while (clock.TakeFixedStep()) {
        RunTicks(kFixedUpdate, &Component::FixedUpdate, "FixedUpdate");
        RunPhase(Phase::Physics);
    }
    RunTicks(kUpdate, &Component::Update, "Update");
    routines_.Tick();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunTicks(kLateUpdate, &Component::LateUpdate, "LateUpdate");
    // Before layout, so that it no longer sees what was doomed earlier in the frame.
    DestroyDoomed();
    RunPhase(Phase::Layout);
    RunPhase(Phase::End);
    graveyard_.clear();
}

void World::Quit() {
    Faults::Guard("the quit notice", [] { Application::OnQuit().Emit(); });
    while (roots_.size() > 1) roots_.back()->DestroyNow();
    roots_.front()->DestroyChildren();
}

bool World::QuitRequested() const {
    return PerRun<Notices>().quitRequested;
}

// A std::exception from one hook is reported and the caller goes on to the next component;
// anything else thrown passes through.
void World::RunHook(Component& component, void (Component::*hook)(), const char* name) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Faults::Report(component.ClassName() + "::" + name, error.what());
    }
}

Node& World::AddRoot(std::string name) {
    return *roots_.emplace_back(new Node(std::move(name)));
}

void World::Assemble(const std::function<void()>& assemble) {
    ++assemblyDepth_;
    try {
        assemble();
    } catch (...) {
        // Components added before the throw are released too, or the depth would stay raised and
        // hold back every later one.
        ReleaseHeld();
        throw;
    }
    ReleaseHeld();
}

void World::Adopt(Component& component) {
    component.order_ = componentsAdded_++;
    // Queued before Build, so a component comes ahead of those its Build adds.
    held_.push_back(component);
    Assemble([&] { component.Build(); });
}

// Only the outermost level releases. held_ is emptied first because the hooks may add components,
// and the flags are cleared before the first hook, so that hooks find the whole batch released.
void World::ReleaseHeld() {
    if (--assemblyDepth_ > 0) return;
    const auto released = std::exchange(held_, {});
    for (const auto& component : released)
        if (component) component->held_ = false;
    for (const auto& component : released)
        if (component) component->SyncWithNode();
}

void World::Enlist(Component& component) {
    if (!component.started_) {
        awaitingStart_.push_back(component);
        return;
    }
    for (size_t tick = 0; tick < ticks_.size(); ++tick) {
        // listed_ is set only for ticks the component has, and keeps it from entering a list
        // twice.
        if (!component.ticks_[tick] || std::exchange(component.listed_[tick], true)) continue;
        ticks_[tick].components.push_back(component);
        ticks_[tick].sorted = false;
    }
}

void World::SortByAssembly(std::vector<Ref<Component>>& components) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    std::ranges::sort(components, {}, [](const Ref<Component>& component) { return component->order_; });
}

void World::RunStarts() {
    // A Start may enlist more components, which form the next batch.
    while (!awaitingStart_.empty()) {
        auto batch = std::exchange(awaitingStart_, {});
        SortByAssembly(batch);
        for (const auto& component : batch) {
            // A component that is not running is dropped with started_ still false, so it can be
            // enlisted again; a duplicate finds it true.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            Enlist(*component);
            RunHook(*component, &Component::Start, "Start");
        }
    }
}

void World::RunTicks(Tick tick, void (Component::*hook)(), const char* name) {
    RunStarts();
    TickList& list = ticks_[tick];
    // Clearing listed_ as a component leaves lets Enlist add it again later.
    std::erase_if(list.components, [tick](const Ref<Component>& component) {
        return !component || !(component->listed_[tick] = component->running_ && component->ticks_[tick]);
    });
    if (!std::exchange(list.sorted, true)) SortByAssembly(list.components);
    // By index and to the present end: a hook may enlist more components.
    for (size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i].Get(); component && component->running_)
            RunHook(*component, hook, name);
}

void World::DestroyDoomed() {
    // Tearing down may doom more, so this repeats until both lists stay empty.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const auto& node : std::exchange(doomedNodes_, {}))
            if (node) node->DestroyNow();
        for (const auto& doomed : std::exchange(doomedComponents_, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            component->TearDown();
            component->Retire();
            auto& siblings = component->node_->components_;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            graveyard_.push_back(std::move(*place));
            siblings.erase(place);
        }
    }
}

// Moves ownership from the parent, or from roots_ for a root, to the graveyard, so the node's
// memory outlives the call.
void World::Bury(Node& node) {
    if (node.parent_) {
        graveyard_.push_back(node.Detach());
        return;
    }
    const auto place = std::ranges::find(roots_, &node, &std::unique_ptr<Node>::get);
    graveyard_.push_back(std::move(*place));
    roots_.erase(place);
}
