/*
 * Gives the driver its general commands: passing time, printing the scene, sending events and
 * input, and changing nodes. A command takes its arguments from Words in the order they are typed,
 * so the order of the reads is its syntax. Most that set off a change step a frame afterwards, so
 * that the scene can react before the next command. The aliases that Name and LoadTemplate set are
 * kept in the driver, as are the errors that Allow drops.
 */
#include <algorithm>
#include <ctime>

#include "drive/catalogue.h"
#include "drive/fields.h"
#include "drive/targets.h"
#include "engine/core/time.h"
#include "engine/device/app.h"
#include "engine/device/keyboard.h"
#include "engine/device/screen.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/core/events/event_manager.h"

namespace tt {
namespace {

void WaitSeconds(Driver& driver, Words& words) { driver.Wait(words.Number("seconds")); }
DRIVE_COMMAND("wait", Watches, WaitSeconds);

void StepFrames(Driver& driver, Words& words) { driver.Step(words.IsDone() ? 1 : words.Whole("a number of frames")); }
DRIVE_COMMAND("step", Watches, StepFrames);

// Each pass starts from the same words, so this relies on Run leaving them at the command. The
// Rest afterwards takes the command off, also when the count is zero and nothing ran.
void Repeat(Driver& driver, Words& words) {
  const int times = words.Whole("how many times");
  for (int i = 0; i < times; ++i) driver.Run(words);
  words.Rest("a command");
}
DRIVE_COMMAND("repeat", Acts, Repeat);

/// Sends a game event, without arguments, as the game would.
void SendEvent(Driver& driver, Words& words) {
  const std::string name = words.Next("an event");
  const std::optional<EventID> event = ParseEnum<EventID>(name);
  if (!event) throw Error("there is no event '{}'", name);
  EventManager::Send(*event);
  driver.Step();
}
DRIVE_COMMAND("send", Acts, SendEvent);

void Echo(Driver&, Words& words) { fmt::print("{}\n", words.Rest("a text")); }
DRIVE_COMMAND("echo", Watches, Echo);

// Besides keeping the text in allowedErrors, drops the errors already collected that contain it,
// so the command may also come after the error.
void Allow(Driver& driver, Words& words) {
  if (!words.Accept("error")) throw Error("expected 'allow error TEXT'");
  const std::string& part = driver.allowedErrors.emplace_back(words.Rest("a part of the error"));
  std::erase_if(driver.errors, [&](const std::string& error) { return error.find(part) != std::string::npos; });
}
DRIVE_COMMAND("allow", Watches, Allow);

void Name(Driver& driver, Words& words) {
  Node& node = FindTarget(driver, words.Next("a target"));
  words.Accept("as");
  driver.aliases[words.Next("a name")] = node;
}
DRIVE_COMMAND("name", Watches, Name);

std::vector<Node*> TargetOrRoots(Driver& driver, Words& words) {
  if (words.IsDone()) return {World::Roots().begin(), World::Roots().end()};
  return {&FindTarget(driver, words.Next("a target"))};
}

void DumpTree(Driver& driver, Words& words) {
  // Asked before TargetOrRoots takes the word. It decides the shape printed: a list of the roots,
  // or one bare object for a named target.
  const bool isWhole = words.IsDone();
  Value::List dumps;
  for (Node* node : TargetOrRoots(driver, words)) dumps.push_back(Dump(*node));
  fmt::print("{}\n", ToJson(isWhole ? Value(std::move(dumps)) : dumps[0], JsonStyle::Readable));
}
DRIVE_COMMAND("dump", Watches, DumpTree);

// Pads an empty text to twice the depth, so a node at depth 2 starts after 4 spaces.
void PrintOutline(const Node& node, int depth) {
  fmt::print("{:{}}{}{} {:.2f},{:.2f}", "", 2 * depth, node.Name(), node.ActiveSelf() ? "" : " (inactive)",
             node.Position().x, node.Position().y);
  for (const auto& component : node.Components()) fmt::print(" {}", component->Type().name);
  fmt::print("\n");
  for (const Node* child : node.Children()) PrintOutline(*child, depth + 1);
}

void Outline(Driver& driver, Words& words) {
  for (const Node* node : TargetOrRoots(driver, words)) PrintOutline(*node, 0);
}
DRIVE_COMMAND("tree", Watches, Outline);

void Call(Driver& driver, Words& words) {
  Node& node = FindTarget(driver, words.Next("a target"));
  const Method method = FindMethod(node, words.Next("a method"));
  Value::List arguments;
  while (!words.IsDone()) arguments.push_back(words.Data("an argument"));
  method.call(arguments);
  driver.Step();
}
DRIVE_COMMAND("call", Acts, Call);

void SetField(Driver& driver, Words& words) {
  Node& node = FindTarget(driver, words.Next("a target"));
  const std::string name = words.Next("a field");
  Value value = words.Data("a value");
  if (name == "active") return node.SetActive(value.AsBool());
  std::string_view path = name;
  const Field field = FindField(node, path);
  // Wraps the value in what path still holds, from the last name to the first. With "a.b" and 5,
  // the first pass makes {b: 5} and the second {a: {b: 5}}. Without a dot, npos + 1 wraps round to
  // 0, which takes the whole name and ends the loop.
  for (size_t dot; !path.empty(); path = path.substr(0, dot == path.npos ? 0 : dot)) {
    dot = path.rfind('.');
    value = Value::Map{{std::string(path.substr(dot + 1)), std::move(value)}};
  }
  ReadContext strict;
  // Nothing above has checked the names wrapped round the value, so the reader is told to refuse
  // one it does not know.
  strict.refuseUnknownFields = true;
  field.Read(value, strict);
}
DRIVE_COMMAND("set", Acts, SetField);

bool Lists(const Template& source, std::string_view type) {
  return std::ranges::any_of(source.Description()["components"].AsList(),
                             [&](const Value& component) { return component[kTypeKey].AsString() == type; });
}

void LoadTemplate(Driver& driver, Words& words) {
  const std::string path = FindInCatalogue(words.Next("a template")).path;
  Placement placement;
  if (!words.IsDone() && words.Peek() != "as")
    placement.worldPosition = Vec3(Spot(driver, words.Next("")).InWorld(), 0);
  const std::shared_ptr<Template> source = Assets::Load<Template>(path);
  if (!source) return;
  Ref<Node> parent;
  // A panel that brings no Canvas of its own gets a new parent with one, fitted to the camera.
  // Anything else is placed with no parent.
  if (Lists(*source, "UiRect") && !Lists(*source, "Canvas")) {
    parent = Node::Create("Loaded panels");
    parent->Add<Canvas>().FitToCamera();
  }
  Node& node = source->Instantiate(parent, placement);
  if (words.Accept("as")) driver.aliases[words.Next("a name")] = node;
  driver.Step();
}
DRIVE_COMMAND("load", Acts, LoadTemplate);

void Type(Driver& driver, Words& words) {
  Keyboard::OnText()(words.Rest("a text"));
  driver.Step();
}
DRIVE_COMMAND("type", Acts, Type);

void PressKey(Driver& driver, Words& words) {
  Keyboard::OnKey()(FromValue<Key>(words.Next("a key")));
  driver.Step();
}
DRIVE_COMMAND("key", Acts, PressKey);

void Focus(Driver& driver, Words& words) {
  App::OnFocus()(words.Data("true or false").AsBool());
  driver.Step();
}
DRIVE_COMMAND("focus", Acts, Focus);

void Resize(Driver& driver, Words& words) {
  const int width = words.Whole("a width");
  // The width is read in a statement of its own, since C++ leaves the order of a call's arguments
  // open and the two numbers could change places.
  Screen::FitTo(width, words.Whole("a height"));
  driver.Step();
}
DRIVE_COMMAND("resize", Acts, Resize);

void SetCalendar(Driver&, Words& words) {
  const std::string text = words.Rest("a date");
  std::tm moment{};
  // The result is null if the text does not fit, and otherwise points at what was left over, so
  // "2025-12-24 18:30:15" is refused for its ":15". The seconds stay at the zero set above, and
  // timegm takes the time as UTC.
  const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M", &moment);
  if (!end || *end) throw Error("a date is written 2025-12-24 18:30");
  Calendar::Pin(timegm(&moment));
}
DRIVE_COMMAND("calendar", Acts, SetCalendar);

}  // namespace
}  // namespace tt
