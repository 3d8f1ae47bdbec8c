#include "game/props/init_data_markers.h"

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/config/look_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/toward.h"
#include "game/props/seats.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Ho_InitDataConfigureInterTar);
DEFINE_TYPE(Ho_InitDataCreatNPC);
DEFINE_TYPE(Ho_NestGoodsSave_Edit);

std::vector<TarTriggerSaveData> Ho_InitDataConfigureInterTar::GetTriggerSaveData(
    const std::vector<Ref<Node>>& objects) {
  std::vector<TarTriggerSaveData> found;
  for (const Ref<Node>& object : objects) {
    if (!object) continue;
    if (!object->Get<IInteractionTrigger>()) {
      Log::Warning("这个物体上没有挂IInteractionTrigger脚本：{}", object->Name());
      continue;
    }
    found.push_back({SaveCtrl::GetHierarchyPath(*object)});
  }
  return found;
}

InterSaveData Ho_InitDataConfigureInterTar::GetInterSaveData() const {
  InterSaveData data;
  data.triggerSaveData = GetTriggerSaveData(interTriggers);
  data.nowTriggerIndex = nowTriggerIndex;
  data.stateDefAnim = stateDefAnim;
  data.animName = nowAnimName;
  return data;
}

namespace {

/// The mermaid sits further back on a chair than the others, and higher, by her own tail.
constexpr int kMermaidKind = 1053;
constexpr Vec2 kMermaidOnChair{0.15f, 0.35f};

}  // namespace

void Ho_InitDataCreatNPC::OnCreate() {
  EventManager::Register(EventID::Init_OnFirstRun, this, &Ho_InitDataCreatNPC::Init_OnFirstRun);
}

void Ho_InitDataCreatNPC::Init_OnFirstRun() {
  made.clear();
  const Ref<Node> parent = node().Parent();
  SpawnHooks hooks;
  hooks.beforeDoneData = [this](IEntityBase& entity) { GiveLook(entity); };
  const GoData resident =
      SpawnManager::CreateObject(npc_id, parent, parent ? parent->ToWorld(node().LocalPosition()) : Vec3(0), {}, hooks);
  if (!resident) return;
  made.push_back(resident);
  Node& body = *resident.obj;
  body.SetLocalPosition(node().LocalPosition());
  body.SetLocalAngles(node().LocalAngles());
  int order = sortingOrder;
  if (const Ref<SortingGroup> group = node().Get<SortingGroup>(); order == 0 && group) order = group->sortingOrder;
  if (const Ref<SortingGroup> group = body.Get<SortingGroup>()) group->sortingOrder = order;
  if (const Ref<IToward> facing = resident.Get<IToward>(); facing && toward != 0) facing->SwitchToward(toward);
  body.SetName(ObjectName());
  // Her record starts her in the marker's state on the first visit, as the records of the place are applied.
  if (const Ref<Character> character = resident.Get<Character>()) character->interSaveData = GetInterSaveData();

  const bool isBaby = static_cast<bool>(resident.Get<Ho_Baby>());
  PutInHand(body, isBaby ? "hand_left/vessel_ho_toy" : "LArm", lHandGoods_id);
  PutInHand(body, isBaby ? "hand_right/vessel_ho_toy" : "RArm", rHandGoods_id);
  if (npc_id == kMermaidKind) SitOnChair(body);
  if (const Ref<BagBanGoods_Back> goods = resident.Get<BagBanGoods_Back>()) goods->isNeedBackBan = isNeedBackBan;
  const Ref<Vessel> vessel = ParentVessel();
  if (const Ref<Goods> goods = resident.Get<Goods>(); vessel && goods) vessel->InVessel(*goods);
}

void Ho_InitDataCreatNPC::GiveLook(IEntityBase& entity) const {
  if (Character* character = dynamic_cast<Character*>(&entity)) {
    character->TakeLookOf(LookName());
    if (!toushiInfoList.empty()) character->InitChangeTouShi(toushiInfoList);
  } else if (Ho_Baby* baby = dynamic_cast<Ho_Baby*>(&entity)) {
    if (const std::optional<CharaLook> look = DefCharaConfig::GetMakeCharaData(LookName())) baby->NewBabyInit(*look);
    if (!toushiInfoList.empty()) baby->InitChangeTouShi(toushiInfoList);
  }
}

void Ho_InitDataCreatNPC::PutInHand(Node& resident, const char* point, const Id& goods) {
  if (goods.baseId <= 0) return;
  // A character's hands lie deep in her; a baby's are named by their paths.
  const Ref<Node> hand = resident.Get<Ho_Baby>() ? resident.Find(point) : resident.FindDeep(point);
  if (!hand) return;
  if (const GoData held = SpawnManager::CreateObject(goods.baseId, hand, hand->Position())) made.push_back(held);
}

void Ho_InitDataCreatNPC::SitOnChair(Node& resident) const {
  if (!node().GetAbove<Chair>() || toward == 0) return;
  const Vec3 at = resident.LocalPosition();
  resident.SetLocalPosition(at + Vec3(-kMermaidOnChair.x * static_cast<float>(toward), kMermaidOnChair.y, 0));
}

std::string Ho_InitDataCreatNPC::LookName() const {
  // "npc_c5&2" is a second one who looks like npc_c5.
  const std::string_view name = Trimmed(npcName);
  return std::string(name.substr(0, name.find('&')));
}

std::string Ho_InitDataCreatNPC::ObjectName() const {
  const std::string_view name = Trimmed(npcName);
  const size_t cut = name.find('&');
  if (cut == std::string_view::npos) return std::string(name);
  const size_t next = name.find('&', cut + 1);
  const size_t length = next == std::string_view::npos ? next : next - cut - 1;
  return std::string(name.substr(0, cut)).append(name.substr(cut + 1, length));
}

Ref<Vessel> Ho_InitDataCreatNPC::ParentVessel() const {
  if (parVessel) return parVessel;
  const Ref<Node> parent = node().Parent();
  return parent ? parent->Get<Vessel>() : nullptr;
}

}  // namespace tt
