#include "game/characters/roles_switcher.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/skeleton/tracks.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/config/place_configs.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/decorating.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/vessels/vessel_choice.h"

namespace tt {

DEFINE_TYPE(RolesSwitcher);

namespace {

constexpr float kSlideSeconds = 0.15f;
/// The nearest and furthest from the middle of the view that one lands alone, on either side; and for each of a group.
/// One alone keeps her body (1.6 wide) off the very middle, since that is where the view comes to rest on a door when
/// the player comes back, as on the hub's gate, and a tap there must still open it.
constexpr float kLoneNearest = 1.2f, kLoneFurthest = 1.5f, kGroupNearest = 1, kGroupFurthest = 2;
/// The puff in which a character leaves is centred on its body.
constexpr Vec3 kPuffOffset{0, 1.8f, 0};
// Steps along the drop line to a spot clear of the furniture, and how far inside the view's edges she must land.
constexpr float kDropSearchStep = 0.1f, kDropInsideView = 1;
/// How far from everybody already here a newcomer looks to land, within the band that one alone lands in: far enough
/// that none stands wholly in front of another, whom a finger could then not take.
constexpr float kApartFromOthers = 1;

/// Whose home it is, as its row says; 0 for nobody's.
int HostOf(RoomNameType place) {
  const RoomPropertyConfigModel* row = RoomPropertyConfigModel::Of(place);
  return row ? row->host : 0;
}

bool IsTestPlace(RoomNameType place) {
  return place == RoomNameType::SCRoomTest || place == RoomNameType::FurnRoomTest;
}

Ref<Orc> OnStage(int id) {
  const Ref<Orc> orc = OrcRoster::GetOrc(id);
  return orc && orc->IsOnStage() ? orc : nullptr;
}

}  // namespace

void RolesSwitcher::OnCreate() {
  for (const Node* entry : listRt->node().Children()) {
    children.push_back({entry->Child(0), entry->Child(1), entry->Child(0).Require<Image>().sprite});
  }
  openSize = listRt->Size();
  listRt->SetWidth(0);
  EventManager::Register(EventID::CloseLoading, this, &RolesSwitcher::OnRoomLoaded);
  EventManager::Register(EventID::OrcSelected, this, &RolesSwitcher::UpdateStatus);
}

void RolesSwitcher::Start() {
  if (!hasSeenPlace) node().SetActive(false);
}

// The list

void RolesSwitcher::OnButton() {
  Platform::LogEvent("人物按钮的点击次数");
  ToggleShow();
}

void RolesSwitcher::ToggleShow() {
  showed = !showed;
  PlaySound(showed ? SoundType::ui_role_switcher_on : SoundType::ui_role_switcher_off);
  lastActive = Time::Now();
  UpdateStatus();
  Tweens::Kill(listRt->node());
  Tweens::Resize(*listRt, {showed ? openSize.x : 0, openSize.y}, kSlideSeconds);
}

bool RolesSwitcher::IsClosing() const { return !showed && listRt->Size().x > 0; }

void RolesSwitcher::Update() {
  if (showed && Time::Now() - lastActive >= TIME_OUT) ToggleShow();
}

void RolesSwitcher::UpdateStatus() {
  const bool hasCompany = OrcRoster::InPlace().size() > 1;
  for (int id = 1; id <= CharacterData::kCount; ++id) {
    const ChildItem& entry = children.at(id - 1);
    entry.delSign->SetActive(hasCompany && OnStage(id));
    entry.highlighted->SetActive(id == CharacterData::currentId);
    if (id == CharacterData::currentId) icon->sprite = entry.icon;
  }
}

void RolesSwitcher::HandleClick(int id) {
  // A child's double tap finds the list still sliding in after the first tap called her friend in, and the second
  // would send the friend straight away again: a portrait on its way in answers nothing.
  if (IsClosing()) return;
  lastActive = Time::Now();
  // While she decorates, everybody has stepped out of the room, and whoever came in would stand among the pieces
  // within reach of the bin: nobody comes or goes until she is done.
  if (const Ref<IDecorator> board = MyGlobal::Instance().decorator; board && board->IsEditingFurniture()) {
    if (showed) ToggleShow();
    return;
  }
  if (const Ref<Orc> orc = OnStage(id)) {
    // The last one stays.
    if (OrcRoster::InPlace().size() == 1) return;
    SendAway(*orc);
  } else if (MyGlobal::Instance().HasGround()) {
    // Without it, as when the workbench has taken the place down, she would stand in nothing.
    DropOrc({id});
    if (const Ref<Orc> newcomer = OnStage(id)) newcomer->SetAsSelected();
    EventManager::Send(EventID::PullOrcInScene);
  }
  if (showed) ToggleShow();
}

void RolesSwitcher::SendAway(Orc& orc) {
  SpawnManager::CreatEffect(EffectBaseIdType::bigSmoke, MyGlobal::activeRoom_Tf(), orc.pos() + kPuffOffset);
  orc.GoBackstage();
  orc.dataSource().room = RoomNameType::None;
  EventManager::Send(EventID::OrcRmovedFromScene, orc.id);
  if (orc.id == CharacterData::currentId) OrcRoster::InPlace().front()->SetAsSelected();
}

// Arriving

namespace {

/// How far from the nearest of the others here she would stand; nothing, when nobody else is here.
std::optional<float> GapToOthers(const Orc& orc, float x) {
  std::optional<float> gap;
  for (const Ref<Orc>& other : OrcRoster::InPlace()) {
    if (other.get() != &orc) gap = std::min(gap.value_or(INFINITY), std::abs(other->pos().x - x));
  }
  return gap;
}

}  // namespace

Vec2 RolesSwitcher::ArrivalDrop(Orc& orc, Vec2 wanted, float viewMiddle) {
  const Vec2 spot = MyGlobal::Fit_InScene(orc, wanted);
  const float reach = SceneProperty::HalfScreenWidth_World() - kDropInsideView;
  const auto clear = [&](float x) {
    const Vec2 tried = MyGlobal::Fit_InScene(orc, {x, spot.y});
    return std::abs(tried.x - viewMiddle) <= reach && FallsToGround(orc, tried) ? std::optional(tried) : std::nullopt;
  };
  // Among others she keeps apart from them, inside the band either side of the middle that one alone lands in, which
  // the place keeps clear of what a finger could take: the nearest spot there far enough from them all, or else the one
  // furthest from them, as against the end of a place, where every drop is pushed to the same edge.
  std::optional<Vec2> roomiest;
  float roomiestGap = 0;
  for (float shift = 0; GapToOthers(orc, spot.x) && shift <= 2 * kLoneFurthest; shift += kDropSearchStep) {
    for (const float x : {spot.x + shift, spot.x - shift}) {
      const std::optional<Vec2> found = clear(x);
      const float fromMiddle = found ? std::abs(found->x - viewMiddle) : 0;
      if (fromMiddle < kLoneNearest || fromMiddle > kLoneFurthest) continue;
      const float gap = *GapToOthers(orc, found->x);
      if (gap >= kApartFromOthers) return *found;
      if (gap > roomiestGap) roomiest = found, roomiestGap = gap;
    }
  }
  if (roomiest) return *roomiest;
  for (float shift = 0; shift <= 2 * reach; shift += kDropSearchStep) {
    for (const float x : {spot.x + shift, spot.x - shift}) {
      if (const std::optional<Vec2> found = clear(x)) return *found;
    }
  }
  return spot;
}

float RolesSwitcher::ArrivalReach(RoomNameType place) { return HostOf(place) ? kGroupFurthest : kLoneFurthest; }

void RolesSwitcher::DropOrc(const std::vector<int>& ids) {
  const bool isGroup = ids.size() > 1;
  const float nearest = isGroup ? kGroupNearest : kLoneNearest, furthest = isGroup ? kGroupFurthest : kLoneFurthest;
  // A group stands on both sides, facing each other; one alone on either.
  int side = !isGroup && Random::Chance(0.5f) ? 1 : -1;
  for (const int id : ids) {
    const Ref<Orc> orc = OrcRoster::GetOrSpawn(id);
    if (!orc) continue;
    const float offset = side * Random::Range(nearest, furthest);
    if (isGroup) orc->SwitchToward(-side);
    const Vec2 camera = SceneProperty::camPos();
    orc->DropAt({ArrivalDrop(*orc, camera + Vec2(offset, kDropHeight), camera.x), -1});
    const Ref<TrackEntry> chat = isGroup ? orc->PlayAnim("shuohua", true) : nullptr;
    if (chat) chat->SetTime(Random::Range(0.f, chat->Duration()));
    side = -side;
  }
}

void RolesSwitcher::OnRoomLoaded() {
  const RoomNameType place = MyGlobal::activeRoomType();
  const bool canStandHere = place != RoomNameType::StartRoom && MyGlobal::Instance().HasGround();
  hasSeenPlace = true;
  node().SetActive(canStandHere);
  if (!canStandHere) return;
  // Somebody who came by bus is here, whatever the list says.
  for (const Ref<Orc>& orc : OrcRoster::InPlace()) orc->dataSource().room = place;
  for (int id = 1; id <= CharacterData::kCount; ++id) {
    if (CharacterData::Get(id).IsHere() && !OnStage(id)) DropOrc({id});
  }
  // The developers' own places stay as they are laid out until somebody is called.
  if (!IsTestPlace(place)) BringChosen();
  UpdateStatus();
}

void RolesSwitcher::BringChosen() {
  const int chosen = CharacterData::currentId;
  if (chosen == 0) {
    if (!CharacterData::GetInCurrentScene()) DropOrc({1});
    if (const CharacterData* first = CharacterData::GetInCurrentScene()) CharacterData::ChangeRole(first->id);
  } else if (!CharacterData::currentData().IsHere()) {
    const int host = HostOf(MyGlobal::activeRoomType());
    DropOrc(host == 0 || host == chosen ? std::vector{chosen} : std::vector{chosen, host});
  }
}

}  // namespace tt
