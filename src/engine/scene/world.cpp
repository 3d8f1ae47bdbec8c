/*
 * Runs the frame and holds the state shared by the whole tree: the roots, the components awaiting
 * Start, the queue of doomed objects and a list for each per-frame hook. Enlist puts a component
 * into the lists that its traits call for, and a list lets go of it once it is idle. Destruction
 * is put off until FlushDestroyed, after drawing, so objects doomed earlier in a step still exist
 * for the rest of it.
 */
#include "engine/scene/world.h"

#include <array>

#include "engine/core/time.h"

namespace tt {

/// The active components that have one per-frame hook, in the order they are called.
class HookList {
 public:
  HookList(Component::Trait trait, void (Component::*hook)()) : trait(trait), hook(hook) {}

  void Offer(Component& component) {
    // The bit in listedHooks shows that the component is already in this list, so enlisting it
    // again does not get it called twice.
    if (!(component.Type().traits & trait) || (component.listedHooks & trait)) return;
    component.listedHooks |= trait;
    // The order is read once, here; a later change counts when the component is next listed.
    newcomers.push_back({component, component.UpdateOrder()});
  }

  void Call() {
    AdmitNewcomers();
    for (const Entry& entry : entries) {
      Component* component = entry.component.get();
      // Checked at the moment of the call, because a hook earlier in the list may have switched
      // this one off.
      if (component && component->active && component->started) Guarded(component, [&] { (component->*hook)(); });
    }
    std::erase_if(entries, [&](const Entry& entry) { return DropIfIdle(entry.component.get()); });
  }

 private:
  struct Entry {
    Ref<Component> component;
    int order;
  };

  void AdmitNewcomers() {
    const auto before = [](const Entry& a, const Entry& b) { return a.order < b.order; };
    for (const Entry& entry : newcomers) {
      // Equal orders keep the order of arrival: a new 0 among 0, 0, 5 goes in just before the 5.
      entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, before), entry);
    }
    newcomers.clear();
  }

  bool DropIfIdle(Component* component) const {
    if (component && component->active) return false;
    // Without this the component could not be listed again when it wakes.
    if (component) component->listedHooks &= ~trait;
    return true;
  }

  Component::Trait trait;
  void (Component::*hook)();
  std::vector<Entry> entries;
  std::vector<Entry> newcomers;  ///< kept apart, so that a hook may enable others while the list is walked
};

namespace {

// Counts on Finish being the last phase and on the values running from 0.
constexpr size_t kPhaseCount = static_cast<size_t>(Phase::Finish) + 1;

struct State {
  std::vector<Node*> roots;
  std::vector<Ref<Component>> unstarted;
  std::vector<AnyRef> doomed;
  HookList fixedUpdate{Component::kFixedUpdate, &Component::FixedUpdate};
  HookList update{Component::kUpdate, &Component::Update};
  HookList lateUpdate{Component::kLateUpdate, &Component::LateUpdate};
  std::array<Event<>, kPhaseCount> phases;
};

State& state() {
  // Deliberately not deleted, so it can still be reached while other statics are destroyed at
  // exit.
  static State& instance = *new State;
  return instance;
}

}  // namespace

void World::Step(const Action& draw) {
  Time::Advance();
  On(Phase::Input)();
  StartNewcomers();
  state().fixedUpdate.Call();
  On(Phase::Physics)();
  state().update.Call();
  Routines::ResumeDue();
  On(Phase::Tweens)();
  On(Phase::Animation)();
  // A second round, so that what Update or a routine brought in has started before LateUpdate.
  StartNewcomers();
  state().lateUpdate.Call();
  On(Phase::Layout)();
  if (draw) draw();
  Routines::ResumeAtEndOfFrame();
  FlushDestroyed();
  On(Phase::Finish)();
}

Event<>& World::On(Phase phase) { return state().phases[static_cast<size_t>(phase)]; }

std::span<Node* const> World::Roots() { return state().roots; }

std::vector<Node*>& World::RootList() { return state().roots; }

Ref<Node> World::Find(std::string_view name) {
  Ref<Node> found;
  const auto consider = [&](Node& node) {
    // Visit looks at a root even when it is inactive, hence the test. The walk goes on after a
    // match, but the first one is kept.
    if (!found && node.ActiveInHierarchy() && node.Name() == name) found = node;
  };
  for (Node* root : Roots()) root->Visit(consider, Search::ActiveOnly);
  return found;
}

void World::ClearScene() {
  for (Node* root : Roots()) {
    if (!root->persistent) root->Destroy();
  }
}

void World::Shutdown() {
  // Farewell hooks may create things, which then need their own farewell; but not for ever.
  constexpr int kMaxRounds = 8;
  for (int round = 0; round < kMaxRounds && !Roots().empty(); ++round) {
    for (Node* root : Roots()) root->Destroy();
    FlushDestroyed();
  }
  Routines::StopEverything();
}

void World::Enlist(Component& component) {
  if (!component.started) state().unstarted.emplace_back(component);
  state().fixedUpdate.Offer(component);
  state().update.Offer(component);
  state().lateUpdate.Offer(component);
}

void World::Doom(AnyRef nodeOrComponent) { state().doomed.push_back(nodeOrComponent); }

void World::StartNewcomers() {
  std::vector<Ref<Component>>& unstarted = state().unstarted;
  // By index, with the size read anew, since Start may enlist more components and make the vector
  // grow. Those are started in this same pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].get();
    // The exchange comes last, so an inactive component is not marked as started; it leaves the
    // list and must be enlisted again. Marking before the call also means that a component listed
    // twice starts once.
    if (!component || !component->active || std::exchange(component->started, true)) continue;
    Guarded(component, [&] { component->Start(); });
  }
  unstarted.clear();
}

void World::FlushDestroyed() {
  std::vector<AnyRef>& doomed = state().doomed;
  // By index again, as farewell hooks may doom more. A reference that yields null, as when a
  // parent took the node with it, passes both branches.
  for (size_t i = 0; i < doomed.size(); ++i) {
    Object* object = doomed[i].GetObject();
    if (auto* node = dynamic_cast<Node*>(object)) {
      Delete(*node);
    } else if (auto* component = static_cast<Component*>(object)) {
      component->Retire();
      component->node().Erase(*component);
    }
  }
  doomed.clear();
}

void World::Delete(Node& node) {
  // The whole branch is told before any of it goes, so that farewell hooks can still reach their neighbours.
  node.SetActive(false);
  for (const Ref<Component>& component : node.GetAllBelow<Component>(Search::All)) {
    // An earlier farewell hook may have moved this component's node out of the branch, in which
    // case it lives on.
    if (component->node().IsInside(node)) component->Retire();
  }
  // The destructor does not take the node out of its parent's list, so this must come first.
  node.Unlink();
  delete &node;
}

}  // namespace tt
