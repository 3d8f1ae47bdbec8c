/*
 * Gathers numbered photo pieces into a frame and, once four quarters are filled, swaps the frame
 * for a photo and a compartment that trade places at each tap. A dropped piece goes from InVessel
 * to PlacePiece, which records its number, shows its quarter and calls Complete when IsComplete
 * agrees. The placed numbers and isOpen are what a save carries, and Init_DoneData rebuilds the
 * scene from them. A second, plain vessel only filters for pieces.
 */
#include "game/props/photo_frame.h"

#include <algorithm>
#include <charconv>

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/shell/platform.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(DecodePhoto);
DEFINE_TYPE(SeabedPalaceCantuVessel);
DEFINE_TYPE(RahmenDecodeVesselSaveData);
DEFINE_TYPE(RahmenDecodeVessel);

namespace {

constexpr std::string_view kFurniturePiece = "SeabedPalacePiece3";
constexpr float kHintDelay = 1;

// The parse must stop exactly at the end of the name: "3" gives 3, while "3a" or an empty name
// gives nothing.
std::optional<int> NumberNamed(const Node& node) {
  int number = 0;
  const std::string& name = node.Name();
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size()) return {};
  return number;
}

/// What is counted of each piece found; the third has no count of its own.
std::string_view PieceEvent(int decodeId) {
  switch (decodeId) {
    case 1:
      return "海底王宫找到拼图碎片左上的人数";
    case 2:
      return "海底王宫找到拼图碎片右上的人数";
    case 4:
      return "海底王宫找到拼图碎片右下的人数";
    default:
      return {};
  }
}

void SetTouchable(const Ref<MyCollButton>& button, bool can) {
  if (button) button->SetCanTouch(can);
}

}  // namespace

bool SeabedPalaceCantuVessel::CanInVessel(Goods& goods) {
  return static_cast<bool>(goods.node().Get<DecodePhoto>()) && Base::CanInVessel(goods);
}

void RahmenDecodeVessel::SaveTo(RahmenDecodeVesselSaveData& data) const {
  data.SDdecodePhotoIds = decodePhotoIds;
  data.SDisOpen = isOpen;
}

void RahmenDecodeVessel::LoadFrom(const RahmenDecodeVesselSaveData& data) {
  decodePhotoIds = data.SDdecodePhotoIds;
  isOpen = data.SDisOpen;
}

void RahmenDecodeVessel::InitAll() {
  Base::InitAll();
  if (hiddenPath) hiddenPath->onTouchClick.Add(this, [this] { Open(false); });
  if (completePhoto) completePhoto->onTouchClick.Add(this, [this] { Open(true); });
}

bool RahmenDecodeVessel::CanInVessel(Goods& goods) {
  const Ref<DecodePhoto> piece = goods.node().Get<DecodePhoto>();
  // With 1 and 2 placed, another 2 is refused and a 3 is taken. The base vessel is not asked.
  return piece && !IsComplete() && std::ranges::find(decodePhotoIds, piece->decodeId) == decodePhotoIds.end();
}

void RahmenDecodeVessel::InVessel(Goods& goods, Vec3 /*dropPos*/) {
  // A drop may offer the same piece twice on its way; once it has gone into the frame it is put away.
  const Ref<DecodePhoto> piece = goods.node().Get<DecodePhoto>();
  if (piece && goods.node().ActiveSelf() && goods.IsLive()) PlacePiece(*piece);
}

void RahmenDecodeVessel::PlacePiece(DecodePhoto& piece) {
  // Copied first, as the steps after the piece is put away still need it.
  const int number = piece.decodeId;
  piece.node().SetActive(false);
  // A copy of a piece that is already in (from the drawer, say) must not count twice towards the whole photo.
  if (std::ranges::find(decodePhotoIds, number) == decodePhotoIds.end()) decodePhotoIds.push_back(number);
  if (const Ref<Node> quarter = node().Find(std::to_string(number))) quarter->SetActive(true);
  piece.onInTrash();  // which puts it away
  PlaySound(SoundType::sparkle);
  if (particleParent) {
    if (const Ref<Node> sparkle = particleParent->Find(std::to_string(number))) {
      if (const Ref<ParticleSystem> effect = sparkle->Get<ParticleSystem>()) effect->Play();
    }
  }
  if (const std::string_view event = PieceEvent(number); !event.empty()) Platform::LogEvent(event);
  // Comes last: the number must already be in the list to be counted, and Complete switches the
  // whole frame off.
  if (IsComplete()) Complete();
}

bool RahmenDecodeVessel::IsComplete() const {
  int shown = 0;
  // Looks at the first four children only, so the quarters must stand before the bubble or any
  // other child. With 1, 2 and 4 placed the count is 3 and the frame stays; with fewer than four
  // children it can never be complete.
  for (int i = 0; i < std::min(kPieceCount, static_cast<int>(node().ChildCount())); ++i) {
    const std::optional<int> number = NumberNamed(node().Child(i));
    if (number && std::ranges::find(decodePhotoIds, *number) != decodePhotoIds.end()) ++shown;
  }
  return shown == kPieceCount;
}

// Runs when a piece is placed, not when a finished frame is loaded, so that loading does not log
// the event or hand out the furniture piece again.
void RahmenDecodeVessel::Complete() {
  isOpen = true;
  Platform::LogEvent("海底王宫打开拼图暗格的人数");
  DontDestory::CollectFurniturePiece(std::string(kFurniturePiece), node().Position());
  PlaySound(SoundType::tada);
  HideHint();
  JudgeOpened();
  node().SetActive(false);
  SetTouchable(hiddenPath, true);
  SetTouchable(completePhoto, true);
}

void RahmenDecodeVessel::Open(bool open) {
  isOpen = open;
  PlaySound(open ? SoundType::openShelf : SoundType::closeShelf);
  JudgeOpened();
}

// Shows one of the two and hides the other. It makes no sound and leaves isOpen alone, so loading
// can use it as well as a tap.
void RahmenDecodeVessel::JudgeOpened() {
  if (hiddenPath) hiddenPath->node().SetActive(isOpen);
  if (completePhoto) completePhoto->node().SetActive(!isOpen);
}

int RahmenDecodeVessel::ShowPlacedQuarters() {
  int shown = 0;
  for (const Ref<Node>& child : node().CopyOfChildren()) {
    const std::optional<int> number = NumberNamed(*child);
    if (!number) continue;  // the bubble
    const bool placed = std::ranges::find(decodePhotoIds, *number) != decodePhotoIds.end();
    child->SetActive(placed);
    shown += placed;
  }
  return shown;
}

void RahmenDecodeVessel::Init_DoneData() {
  Base::Init_DoneData();
  // An older file may hold a number twice.
  std::vector<int> distinct;
  // The first of each number stays, in the order placed: 2, 1, 2 becomes 2, 1.
  for (const int number : decodePhotoIds) {
    if (std::ranges::find(distinct, number) == distinct.end()) distinct.push_back(number);
  }
  decodePhotoIds = std::move(distinct);

  if (ShowPlacedQuarters() >= kPieceCount) {
    // The compartment follows the saved choice: closed, it is the photo alone that shows.
    JudgeOpened();
    node().SetActive(false);
    SetTouchable(hiddenPath, true);
    SetTouchable(completePhoto, true);
    return;
  }
  // An unfinished frame hides both, whatever isOpen says: it starts out true, and JudgeOpened
  // would show the compartment too early.
  if (hiddenPath) hiddenPath->node().SetActive(false);
  if (completePhoto) completePhoto->node().SetActive(false);
  if (hintPieceId != 0) ShowHint(node(), hintPos, kHintDelay);
}

}  // namespace tt
