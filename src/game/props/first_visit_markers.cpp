/*
 * Turns markers placed in a scene into the people and goods it begins with. On Init_OnFirstRun a
 * marker fills in its defaults, spawns its npc_id beside itself, and copies its pose, drawing
 * order and facing to the result. What follows depends on what was made: a character gets
 * interaction data and goods in hand, a baby only the goods, and other kinds their own settings.
 * Both marker types build their interaction data through the same helper.
 */
#include "game/props/first_visit_markers.h"

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/config/look_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/bag_ban_goods.h"
#include "game/goods/toward.h"
#include "game/props/seats.h"

namespace tt {

DEFINE_TYPE(Ho_InitDataConfigureInterTar);
DEFINE_TYPE(Ho_InitDataCreatNPC);
DEFINE_TYPE(Ho_NestGoodsSave_Edit);

namespace {

/// The child character, who sits a little higher on a chair and further back from the way she faces.
constexpr int kChildCharacterId = 1053;
constexpr float kChildShiftX = 0.15f, kChildRaise = 0.35f;

InterSaveData MakeInterSaveData(const std::vector<Ref<Node>>& triggers, int index, const std::string& restAnim,
                                const std::string& anim) {
  InterSaveData data;
  data.triggerSaveData = Ho_InitDataConfigureInterTar::GetTriggerSaveData(triggers);
  data.nowTriggerIndex = index;
  data.stateDefAnim = restAnim;
  data.animName = anim;
  return data;
}

/// Creates the goods in the hand's point, if the id asks for one and the point is there.
void GiveToHand(const Id& goods, Ref<Node> hand) {
  // The default Id{0, 0} therefore means an empty hand.
  if (goods.baseId <= 0 || !hand) return;
  SpawnManager::CreateObject(goods, hand, hand->Position());
}

}  // namespace

std::vector<TarTriggerSaveData> Ho_InitDataConfigureInterTar::GetTriggerSaveData(
    const std::vector<Ref<Node>>& objects) {
  std::vector<TarTriggerSaveData> records;
  for (const Ref<Node>& object : objects) {
    if (!object) continue;
    if (!object->Get<IInteractionTrigger>()) {
      Log::Write(Log::Level::Warning, "这个物体上没有挂IInteractionTrigger脚本：" + object->Name());
      continue;
    }
    // The trigger is recorded by its path in the hierarchy, not by reference. Left-out objects
    // close up the list: if the second of three has no trigger, the third becomes record 1.
    records.push_back({SaveCtrl::GetHierarchyPath(*object)});
  }
  return records;
}

InterSaveData Ho_InitDataConfigureInterTar::GetInterSaveData() const {
  return MakeInterSaveData(interTriggers, nowTriggerIndex, stateDefAnim, nowAnimName);
}

InterSaveData Ho_InitDataCreatNPC::GetInterSaveData() const {
  return MakeInterSaveData(interTriggers, nowTriggerIndex, stateDefAnim, nowAnimName);
}

std::string Ho_InitDataCreatNPC::ObjectName(std::string_view name) {
  const std::vector<std::string_view> parts = Split(name, '&');
  // Parts after the second are dropped, so "a&b&c" gives "ab".
  return parts.size() >= 2 ? fmt::format("{}{}", parts[0], parts[1]) : std::string(name);
}

void Ho_InitDataCreatNPC::OnCreate() {
  // Only the maker of first-visit records sends it, before anything has started; in play the marker does nothing.
  EventManager::Register(EventID::Init_OnFirstRun, this, &Ho_InitDataCreatNPC::Init_OnFirstRun);
}

void Ho_InitDataCreatNPC::TakeDefaults() {
  // Zero counts as not set, so a marker with a sorting group cannot ask for order 0 unless the
  // group has it too.
  if (sortingOrder == 0) {
    if (const Ref<SortingGroup> group = node().Get<SortingGroup>()) sortingOrder = group->sortingOrder;
  }
  if (!parVessel && node().Parent()) parVessel = node().Parent()->Get<Vessel>();
}

void Ho_InitDataCreatNPC::Init_OnFirstRun() {
  TakeDefaults();
  const std::string name(Trimmed(npcName));
  // The look is found by the part before the first "&": "npc_c5&2" looks up "npc_c5".
  const std::optional<CharaLook> look = DefCharaConfig::GetMakeCharaData(Split(name, '&')[0]);
  std::vector<AccInfo> worn;
  for (const AccInfo_Dev& each : toushiInfoList) worn.push_back({each.partType, each.accName, each.id.baseId});
  SpawnHooks hooks;
  // The hook holds `look` and `worn` by reference, so it must not be called after this method
  // returns. A baby takes only the worn items; a character has its look set first, when one was
  // found, and then the items.
  hooks.beforeDoneData = [&](IEntityBase& entity) {
    if (const Ref<Ho_Baby> baby = Ref(entity).As<Ho_Baby>()) return baby->InitChangeTouShi(worn);
    const Ref<Character> character = Ref(entity).As<Character>();
    if (!character) return;
    if (look) character->CurMakeData.SetData(*look);
    character->InitChangeTouShi(worn);
  };
  const Ref<Node> parent = node().Parent();
  const GoData made = SpawnManager::CreateObject(npc_id, parent, node().Position(), {}, hooks);
  if (!made) return Log::Error("the marker could not make {}", name);
  Node& npc = *made.obj;
  // The marker was given as the place to spawn in world terms; under the same parent, copying the
  // local values gives the same spot and angle.
  npc.SetLocalPosition(node().LocalPosition());
  npc.SetLocalAngles(node().LocalAngles());
  if (const Ref<SortingGroup> group = npc.Get<SortingGroup>()) group->sortingOrder = sortingOrder;
  if (const Ref<IToward> facing = made.Get<IToward>()) facing->SwitchToward(toward);
  npc.SetName(ObjectName(name));

  if (const Ref<Character> character = made.Get<Character>()) {
    character->interSaveData = GetInterSaveData();
    GiveToHand(lHandGoods_id, npc.Find("LArm"));
    GiveToHand(rHandGoods_id, npc.Find("RArm"));
  } else if (made.Get<Ho_Baby>()) {
    // A baby's hand points lie deeper and are named differently from a character's. A point that
    // is not found just leaves that hand empty.
    GiveToHand(lHandGoods_id, npc.Find("hand_left/vessel_ho_toy"));
    GiveToHand(rHandGoods_id, npc.Find("hand_right/vessel_ho_toy"));
  }
  if (npc_id.baseId == kChildCharacterId && node().GetAbove<Chair>()) {
    // Facing right (1) moves her by -0.15 in x, facing left (-1) by 0.15, and both raise her by
    // 0.35. With a facing of 0 she is not moved at all, not even raised.
    const float back = toward == 1 ? -kChildShiftX : toward == -1 ? kChildShiftX : 0;
    if (toward != 0) npc.SetLocalPosition(npc.LocalPosition() + Vec3(back, kChildRaise, 0));
  }
  if (const Ref<BagBanGoods_Back> drawer = made.Get<BagBanGoods_Back>()) drawer->isNeedBackBan = isNeedBackBan;
  // This comes last, once pose, order and facing are set. If no vessel was given and the parent
  // has none, the goods stay where they were spawned.
  if (const Ref<Goods> goods = made.Get<Goods>(); goods && parVessel) parVessel->InVessel(*goods);
}

}  // namespace tt
