#pragma once

#include <any>
#include <array>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/args.h"
#include "engine/core/event.h"
#include "game/core/events/event_id.h"

namespace tt {

/// The bus through which the parts of the game tell each other that something happened.
///
///   EventManager::Register(EventID::DoneLoading, this, &Door::OnDoneLoading);
///   EventManager::Send(EventID::onChangeDayNight, isDay, false);
///
/// A handler is a method or a lambda that takes nothing (a plain handler) or `const Args&` (a data handler). It dies
/// with its owner, so UnRegister is only for an owner that lives on, such as an entity parked in the pool. A send calls
/// the plain handlers and then the data handlers, each kind as it was listed when its turn began.
class EventManager {
 public:
  static EventManager& Instance();

  template <class O, class F>
  static void Register(EventID id, O* owner, F handler) {
    HandlersFor<O, F>(id).Add(owner, std::move(handler));
  }
  /// Puts the handler before all those of its kind so far.
  template <class O, class F>
  static void PreRegister(EventID id, O* owner, F handler) {
    HandlersFor<O, F>(id).Prepend(owner, std::move(handler));
  }
  /// Takes back one registration of the method.
  template <class O, class M>
  static void UnRegister(EventID id, O* owner, M method) {
    HandlersFor<O, M>(id).Remove(owner, method);
  }
  /// Takes back all that the owner registered for the event, lambdas included.
  static void UnRegister(EventID id, const Object* owner);
  /// Drops everybody's handlers of the event.
  static void UnRegister(EventID id);

  static void Send(EventID id, const Args& args = {});
  template <class... A>
    requires(sizeof...(A) > 0 && (!std::same_as<std::remove_cvref_t<A>, Args> && ...))
  static void Send(EventID id, A&&... args) {
    Send(id, Args(std::forward<A>(args)...));
  }

  // Functions answer a question: SendFunc asks the one registered last, among those that take arguments when it has
  // some and among those that take none when it has none. The answer is empty when there is nobody to ask.
  static void RegisterFunc(EventID id, const Object* owner, std::function<std::any()> function);
  static void RegisterFunc(EventID id, const Object* owner, std::function<std::any(const Args&)> function);
  static void UnRegisterFunc(EventID id, const Object* owner);
  static void UnRegisterFunc(EventID id);
  static std::any SendFunc(EventID id, const Args& args = {});

  /// Logs who listens to what.
  static void DebugRegisteredEvent();

 private:
  struct Function {
    AnyRef owner;
    bool takesArgs;
    std::function<std::any(const Args&)> call;
  };
  struct Channel {
    Event<> plain;
    Event<const Args&> data;
    std::vector<Function> functions;
  };

  static Channel& ChannelOf(EventID id);

  template <class O, class F>
  static auto& HandlersFor(EventID id) {
    if constexpr (std::is_member_function_pointer_v<F> ? std::is_invocable_v<F, O*> : std::is_invocable_v<F&>) {
      return ChannelOf(id).plain;
    } else {
      return ChannelOf(id).data;
    }
  }

  std::array<Channel, kEventIdCount> channels;
};

}  // namespace tt
