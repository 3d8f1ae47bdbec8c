#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace tt {

using Action = std::function<void()>;

/// The part of Event that does not depend on its arguments.
class EventBase {
 public:
  /// Removes the latest subscription of this method by this owner.
  template <class M>
    requires std::is_member_function_pointer_v<M>
  void Remove(const Object* owner, M method) {
    RemoveLatest(owner, KeyOf(method));
  }
  template <class M>
    requires std::is_member_function_pointer_v<M>
  bool Has(const Object* owner, M method) const {
    return Contains(owner, KeyOf(method));
  }
  void RemoveAll(const Object* owner);
  void Clear() {
    // Reset before the old list dies, since its handlers' ends may come back here.
    const std::shared_ptr<std::vector<Slot>> old = std::exchange(slots, nullptr);
    removed = 0;
  }
  /// The owner of each living handler, in order.
  std::vector<AnyRef> Owners() const;
  /// Whether anybody living is listening.
  explicit operator bool() const;

 protected:
  using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
  struct Slot {
    AnyRef owner;
    MethodKey method{};
    std::function<void(void* arguments)> call;
  };

  template <class M>
  static MethodKey KeyOf(const M& handler) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<M>) std::memcpy(key.data(), &handler, sizeof handler);
    return key;
  }
  void Insert(Slot slot, bool first);
  void Send(void* arguments) const;

 private:
  void RemoveLatest(const Object* owner, const MethodKey& method);
  bool Contains(const Object* owner, const MethodKey& method) const;
  std::vector<Slot>& Unshared();
  /// Takes out the slots for which `leaving` holds, destroying them only once the list is whole again.
  template <class P>
  void SweepOut(P leaving);

  /// Shared with any send in progress and copied before a change, so a send costs no allocation.
  std::shared_ptr<std::vector<Slot>> slots;
  size_t removed = 0;  ///< Slots emptied by a removal since the list was last swept.
};

/// A multicast callback. Every handler has an owner and dies with it. A send calls the handlers that were there when
/// it began, in order; one that throws is logged and the rest still run.
///
///   sign.onClick.Add(this, &Lamp::Toggle);
///   vessel->onIn.Add(this, [this](Goods& goods) { Warm(goods); });
///
/// A handler takes all of the event's arguments, or none.
template <class... A>
class Event : public EventBase {
 public:
  template <class O, class F>
  void Add(O* owner, F handler) {
    Insert(MakeSlot(owner, std::move(handler)), false);
  }
  template <class O, class F>
  void Prepend(O* owner, F handler) {
    Insert(MakeSlot(owner, std::move(handler)), true);
  }

  void operator()(A... args) const {
    std::tuple<A&...> arguments(args...);
    Send(&arguments);
  }

 private:
  template <class O, class F>
  static Slot MakeSlot(O* owner, F handler) {
    const MethodKey key = KeyOf(handler);
    return {owner, key, [owner, handler = std::move(handler)](void* erased) mutable {
              (void)owner;  // only a method needs it
              auto& arguments = *static_cast<std::tuple<A&...>*>(erased);
              if constexpr (std::is_member_function_pointer_v<F>) {
                if constexpr (std::is_invocable_v<F, O*, A&...>) {
                  std::apply([&](A&... args) { (owner->*handler)(args...); }, arguments);
                } else {
                  (owner->*handler)();
                }
              } else if constexpr (std::is_invocable_v<F&, A&...>) {
                std::apply(handler, arguments);
              } else {
                handler();
              }
            }};
  }
};

/// An owner that never dies, for the engine's own modules and for tests.
Object* Forever();

}  // namespace tt
