/*
 * Keeps one channel per event, holding plain handlers, data handlers and answering functions, and
 * routes each static call to it through ChannelOf. Send notifies both kinds of handler, while
 * SendFunc asks at most one function and returns its answer. Functions are a separate list with
 * their own ways to unregister.
 */
#include "game/core/events/event_manager.h"

#include "engine/core/log.h"

namespace tt {

EventManager& EventManager::Instance() {
  // Never destroyed: objects still unregister while the program ends.
  static EventManager* const instance = new EventManager;
  return *instance;
}

EventManager::Channel& EventManager::ChannelOf(EventID id) { return Instance().channels.at(static_cast<size_t>(id)); }

// Leaves the owner's answering functions in place; UnRegisterFunc removes those.
void EventManager::UnRegister(EventID id, const Object* owner) {
  ChannelOf(id).plain.RemoveAll(owner);
  ChannelOf(id).data.RemoveAll(owner);
}

void EventManager::UnRegister(EventID id) {
  ChannelOf(id).plain.Clear();
  ChannelOf(id).data.Clear();
}

// Both kinds hear every send: plain handlers run even when there are arguments, and data handlers
// get an empty Args when there are none.
void EventManager::Send(EventID id, const Args& args) {
  ChannelOf(id).plain();
  ChannelOf(id).data(args);
}

void EventManager::RegisterFunc(EventID id, const Object* owner, std::function<std::any()> function) {
  ChannelOf(id).functions.push_back(
      {owner, false, [function = std::move(function)](const Args&) { return function(); }});
}

void EventManager::RegisterFunc(EventID id, const Object* owner, std::function<std::any(const Args&)> function) {
  ChannelOf(id).functions.push_back({owner, true, std::move(function)});
}

void EventManager::UnRegisterFunc(EventID id, const Object* owner) {
  std::erase_if(ChannelOf(id).functions, [&](const Function& each) { return each.owner.GetObject() == owner; });
}

void EventManager::UnRegisterFunc(EventID id) { ChannelOf(id).functions.clear(); }

std::any EventManager::SendFunc(EventID id, const Args& args) {
  UnRegisterFunc(id, nullptr);  // those whose owners have gone
  const std::vector<Function>& functions = ChannelOf(id).functions;
  for (auto each = functions.rbegin(); each != functions.rend(); ++each) {
    // Skips a function whose kind does not fit the call. With no arguments, one that takes them
    // gives true == true and is passed over; with one argument it gives true == false and is
    // asked.
    if (each->takesArgs == args.empty()) continue;
    // The copy keeps the callable alive if the call erases its entry or makes the vector
    // reallocate.
    const auto call = each->call;  // it may unregister itself
    return call(args);
  }
  return {};
}

void EventManager::DebugRegisteredEvent() {
  std::string text;
  const auto list = [&](EventID id, const AnyRef& owner, std::string_view kind) {
    if (owner) text += fmt::format("▷{}  ***  {}  ***  {}\n", EnumName(id), owner.GetObject()->Describe(), kind);
  };
  for (const EventID id : EnumValues<EventID>()) {
    const Channel& channel = ChannelOf(id);
    for (const AnyRef& owner : channel.plain.Owners()) list(id, owner, "plain handler");
    for (const AnyRef& owner : channel.data.Owners()) list(id, owner, "data handler");
    for (const Function& function : channel.functions) list(id, function.owner, "function");
  }
  Log::Info("<color=#00ff00>{}</color>", text);
}

}  // namespace tt
