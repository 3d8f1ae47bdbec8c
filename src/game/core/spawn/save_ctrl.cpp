/*
 * Writes a node's place in the scene as a text path and finds the spot again from it. Writing
 * climbs the parents up to the nearest entity with an id, or to the top; reading splits that id
 * off and goes down by name from the owner or from a scene root. SetHierarchyPath uses the same
 * lookup to hang entities, so an owner has to be in `owners` or live by then.
 */
#include "game/core/spawn/save_ctrl.h"

#include <algorithm>
#include <charconv>

#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/mul_entity.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string PathBelow(Ref<Node> ancestor, std::string path) {
  for (; ancestor; ancestor = ancestor->Parent()) {
    const Ref<IEntityBase> entity = ancestor->Get<IEntityBase>();
    const Id id = entity ? entity->saveEntity().id() : Id();
    // For an apple under Point1 of entity 4101-3202, the path grows from "apple" to "Point1/apple"
    // and ends as "4101-3202?Point1/apple". An entity with a negative number in its id counts as a
    // plain node, and the climb goes on past it.
    if (id.baseId >= 0 && id.insId >= 0) return fmt::format("{}-{}?{}", id.baseId, id.insId, path);
    path.insert(0, ancestor->Name() + "/");
  }
  return path;
}

std::string NameOfPlaceBeingEntered() { return EnumName(DontDestory::Instance().nextRoomName); }

/// The path without its owner.
std::string_view Names(std::string_view path) {
  return SaveCtrl::OwnerOf(path) ? path.substr(path.find('?') + 1) : path;
}

std::string_view LastName(std::string_view path) {
  const std::string_view names = Names(path);
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the last
  // name.
  return names.substr(names.rfind('/') + 1);
}

Ref<Node> RootNamed(std::string_view name) {
  if (name == NameOfPlaceBeingEntered()) return ActivePlace::Get().root;
  const auto matches = [&](const Node* root) { return root->Name() == name && !root->IsDoomed(); };
  const auto roots = World::Roots();
  // Roots that share a name cannot be told apart by a path, so none of them is taken.
  if (std::count_if(roots.begin(), roots.end(), matches) != 1) return {};
  return *std::find_if(roots.begin(), roots.end(), matches);
}

Ref<Node> BelowOwner(Id id, std::string_view names, const SaveCtrl::Owners& owners) {
  const auto justMade = owners.find(id);
  const Ref<Node> owner = justMade != owners.end() ? justMade->second : SpawnManager::GetUsingGoData(id).obj;
  if (!owner || names.empty()) return owner;
  const Ref<Node> found = owner->Find(names);
  return found ? found : owner;
}

Ref<Node> BelowRoot(std::string_view names) {
  const size_t slash = names.find('/');
  const Ref<Node> root = RootNamed(names.substr(0, slash));
  // Without a slash the name means the root itself. With one, a failed search does not fall back
  // to the root, as BelowOwner does to the owner.
  return root && slash != kNowhere ? root->Find(names.substr(slash + 1)) : root;
}

}  // namespace

std::string SaveCtrl::GetHierarchyPath(const BaseSaveEntity& saveEntity) {
  const Node& node = saveEntity.entityBase.AsComponent().node();
  return PathBelow(node.Parent(), node.Name());
}

std::string SaveCtrl::GetHierarchyPath(const Node& node) {
  const Ref<IGoodsEntity> goods = node.Get<IGoodsEntity>();
  const Ref<Node> vessel = goods ? goods->ParentVesselNode() : Ref<Node>();
  return PathBelow(vessel ? vessel : node.Parent(), node.Name());
}

bool SaveCtrl::SetHierarchyPath(const CrEntity& crEntity, const Owners& owners) {
  if (!crEntity.saveData || crEntity.saveData->parPath.empty()) return false;
  const std::string path = crEntity.saveData->parPath;
  Node& node = *crEntity.goData.obj;
  // Done before the parent is looked up, so the node has its stored name even when it ends as an
  // orphan. Other paths search by that name.
  node.SetName(std::string(LastName(path)));

  if (path == NameOfPlaceBeingEntered() && node.Get<MulEntity>()) {
    node.SetParent({});
    // Set before the event goes out. Later paths that start with this place's name also depend on
    // it, since RootNamed answers them with the active root.
    ActivePlace::Get().root = node;
    EventManager::Send(EventID::SetActiveRoom, crEntity.goData);
    return true;
  }
  Ref<Node> parent = FindPar(path, owners);
  if (parent && parent->IsInside(node)) parent = {};  // only a damaged save has two things inside each other
  node.SetParent(parent);
  return static_cast<bool>(parent);
}

Ref<Node> SaveCtrl::FindHierarchyPath(std::string_view parPath) {
  if (const std::optional<Id> owner = OwnerOf(parPath)) return BelowOwner(*owner, Names(parPath), {});
  return parPath.find('/') == kNowhere ? Ref<Node>() : BelowRoot(parPath);
}

Ref<Node> SaveCtrl::FindPar(std::string_view parPath, const Owners& owners) {
  const std::string_view names = Names(parPath);
  const size_t slash = names.rfind('/');
  const std::string_view parentNames = slash == kNowhere ? std::string_view() : names.substr(0, slash);
  // "4101-3202?apple" leaves no parent names, so the owner itself is the parent. A bare "apple"
  // has neither owner nor slash and gives nothing.
  if (const std::optional<Id> owner = OwnerOf(parPath)) return BelowOwner(*owner, parentNames, owners);
  return slash == kNowhere ? Ref<Node>() : BelowRoot(parentNames);
}

Ref<Node> SaveCtrl::FindTran(std::string_view parPath) {
  const Ref<Node> parent = FindPar(parPath);
  // The last name has no fallback to the owner here, as it has in FindHierarchyPath.
  return parent ? parent->Find(LastName(parPath)) : Ref<Node>();
}

std::optional<Id> SaveCtrl::OwnerOf(std::string_view parPath) {
  const char* at = parPath.data();
  const char* const end = at + parPath.size();
  const auto readNumberBefore = [&](char separator, int& number) {
    // The separator must follow the digits directly. "12-apple" passes the dash but fails at the
    // "a", so a node name that merely begins like an id is not taken for an owner; a number too
    // large for an int fails too.
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc() || next == end || *next != separator) return false;
    at = next + 1;
    return true;
  };
  Id id;
  return readNumberBefore('-', id.baseId) && readNumberBefore('?', id.insId) ? std::optional(id) : std::nullopt;
}

bool SaveCtrl::Reown(std::string& parPath, Id was, Id now) {
  if (OwnerOf(parPath) != was) return false;
  parPath = fmt::format("{}-{}?{}", now.baseId, now.insId, Names(parPath));
  return true;
}

}  // namespace tt
