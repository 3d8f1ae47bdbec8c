#include "engine/core/event.h"

#include <algorithm>
#include <utility>

namespace tt {

Object* Forever() {
  struct Engine : Object {
    std::string Describe() const override { return "the engine"; }
  };
  static Object* const owner = new Engine;
  return owner;
}

std::vector<EventBase::Slot>& EventBase::Unshared() {
  if (!slots) {
    slots = std::make_shared<std::vector<Slot>>();
  } else if (slots.use_count() > 1) {
    slots = std::make_shared<std::vector<Slot>>(*slots);
  }
  return *slots;
}

void EventBase::Insert(Slot slot, bool first) {
  // Sweeping out the dead only when the list would grow keeps adding cheap and the list bounded.
  if (Unshared().size() == Unshared().capacity()) SweepOut([](const Slot& each) { return !each.owner; });
  std::vector<Slot>& list = Unshared();
  list.insert(first ? list.begin() : list.end(), std::move(slot));
}

template <class P>
void EventBase::SweepOut(P leaving) {
  // A handler's lambda may hold the last reference to something whose end takes back handlers of this very event:
  // the list is made whole first, and what leaves it is destroyed afterwards.
  std::vector<Slot> kept, gone;
  for (Slot& slot : Unshared()) (leaving(slot) ? gone : kept).push_back(std::move(slot));
  Unshared().swap(kept);
  removed = 0;
}

void EventBase::Send(void* arguments) const {
  // A handler may change this event, or destroy it.
  const std::shared_ptr<std::vector<Slot>> snapshot = slots;
  if (!snapshot) return;
  for (const Slot& slot : *snapshot) {
    if (slot.owner) Guarded(slot.owner, [&] { slot.call(arguments); });
  }
}

void EventBase::RemoveLatest(const Object* owner, const MethodKey& method) {
  if (!slots) return;
  std::vector<Slot>& list = Unshared();
  const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Slot& slot) {
    return slot.owner.GetObject() == owner && slot.method == method;
  });
  if (found == list.rend()) return;
  const Slot gone = std::exchange(*found, Slot{});  // destroyed once the list is whole again
  // Erasing from the middle would move every later handler: with one handler each for thousands of goods, taking
  // them all back would cost the square of their number. The slot is emptied instead, and the list swept now and
  // then, so that each removal costs about as much as a send to it.
  if (++removed * 2 > list.size()) SweepOut([](const Slot& each) { return !each.owner; });
}

void EventBase::RemoveAll(const Object* owner) {
  if (slots) SweepOut([&](const Slot& slot) { return !slot.owner || slot.owner.GetObject() == owner; });
}

bool EventBase::Contains(const Object* owner, const MethodKey& method) const {
  return slots && std::ranges::any_of(*slots, [&](const Slot& slot) {
           return slot.owner.GetObject() == owner && slot.method == method;
         });
}

std::vector<AnyRef> EventBase::Owners() const {
  std::vector<AnyRef> owners;
  if (!slots) return owners;
  for (const Slot& slot : *slots) {
    if (slot.owner) owners.push_back(slot.owner);
  }
  return owners;
}

EventBase::operator bool() const {
  return slots && std::ranges::any_of(*slots, [](const Slot& slot) { return static_cast<bool>(slot.owner); });
}

}  // namespace tt
