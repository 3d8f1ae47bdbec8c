#include "game/props/theater/photo_booth.h"

#include "engine/tween/tween.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(TevTakePhoto);
DEFINE_TYPE(TevPhotoBtn);
DEFINE_TYPE(TevPhotoAni);

namespace {

/// A rebuild has put everyone back by then.
constexpr float kResetDelaySeconds = 1;
constexpr const char* kStandReady = "daiji/moren1";

Ref<Goods> FirstIn(const Ref<Vessel>& spot) {
  if (!spot) return nullptr;
  const std::vector<Ref<Goods>> inside = spot->GoodsInside();
  return inside.empty() ? nullptr : inside.front();
}

void MoveFirst(const Ref<Vessel>& from, const Ref<Vessel>& to) {
  const Ref<Goods> goods = FirstIn(from);
  if (!goods || !to) return;
  from->OutVessel(*goods);
  to->InVessel(*goods);
}

Ref<Vessel> At(const std::vector<Ref<Vessel>>& spots, size_t index) {
  return index < spots.size() ? spots[index] : nullptr;
}

}  // namespace

// The booth

void TevTakePhoto::Start() {
  EventManager::Register(EventID::CreatRoomEntity_Done, this, [this] { StartCoroutine_z(ResetAfterRebuild()); });
  // Saved as the rebuild will have them, so that a place saved, rebuilt and saved again keeps the same records.
  EventManager::Register(EventID::SaveRoomData_Before, this, &TevTakePhoto::BeforeSave);
}

void TevTakePhoto::OnDestroy() {
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
  EventManager::UnRegister(EventID::SaveRoomData_Before, this);
}

Task TevTakePhoto::ResetAfterRebuild() {
  const Ref<TevTakePhoto> self = this;
  co_await Seconds(kResetDelaySeconds);
  if (!self) co_return;
  BringPosersForward();
  for (size_t i = 1; i < allobj.size(); ++i) {
    if (allobj[i]) allobj[i]->SetActive(false);
  }
}

std::vector<Ref<Goods>> TevTakePhoto::PosersBehind() const {
  std::vector<Ref<Goods>> found;
  for (const Ref<Vessel>& spot : {At(two, 0), At(two, 1), At(three, 0), At(three, 1)}) {
    if (const Ref<Goods> goods = FirstIn(spot)) found.push_back(goods);
  }
  return found;
}

void TevTakePhoto::BringPosersForward() {
  const std::vector<Ref<Goods>> found = PosersBehind();
  const auto bring = [](const Ref<Goods>& goods, const Ref<Vessel>& to) {
    if (goods->parentVessel) goods->parentVessel->OutVessel(*goods);
    if (to) to->InVessel(*goods);
  };
  // Three or four posing at once is more than the first backdrop's spots can take: only the first comes.
  if (!found.empty()) bring(found[0], At(one, 0));
  if (found.size() == 2) bring(found[1], At(one, 1));
}

// The rebuild brings the posers forward once. Done here as well, it leaves nobody behind for the rebuild to bring
// over them, so long as no more than the first backdrop's two spots can take are posing; with more, the rebuild alone
// brings them, as it would have. The first backdrop comes up with them, as the rebuild shows it, so that nobody is
// carried off behind a backdrop that is down.
void TevTakePhoto::BeforeSave() {
  const size_t behind = PosersBehind().size();
  if (behind == 0 || behind > one.size()) return;
  BringPosersForward();
  const Ref<Node> first = allobj.empty() ? nullptr : allobj.front();
  for (const Ref<TevPhotoBtn>& button : node().GetAllBelow<TevPhotoBtn>(Search::All)) {
    button->isdown = button->target == first;
    button->RefreshLook(true);
    if (button->isdown) pressed = button;
  }
}

void TevTakePhoto::ChangeIndex(TevPhotoBtn& button) {
  if (!pressed) return;
  MoveFirst(pressed->vessel1, button.vessel1);
  MoveFirst(pressed->vessel2, button.vessel2);
  pressed->isdown = false;
  pressed->RefreshLook(true);
}

// A backdrop's button

void TevPhotoBtn::Start() {
  if (collButton) collButton->onClick.Add(this, &TevPhotoBtn::OnClick);
  RefreshLook(false);
}

void TevPhotoBtn::OnDestroy() {
  if (collButton) collButton->onClick.RemoveAll(this);
}

void TevPhotoBtn::OnClick() {
  if (isdown || !takephoto) return;
  MyFlurry::LogEvent("剧院拍照切换背景按钮的点击次数");
  takephoto->ChangeIndex(*this);
  takephoto->pressed = this;
  isdown = true;
  RefreshLook(true);
}

void TevPhotoBtn::ChangeState() {
  isdown = false;
  RefreshLook(true);
}

void TevPhotoBtn::RefreshLook(bool withTarget) {
  if (down) down->SetActive(isdown);
  if (up) up->SetActive(!isdown);
  if (withTarget && target) target->SetActive(isdown);
}

// A posing spot

void TevPhotoAni::InVessel(Goods& goods, Vec3 dropPos) {
  Base::InVessel(goods, dropPos);
  if (auto* character = dynamic_cast<Character*>(&goods)) character->PlayAnim(kStandReady, true);
}

void TevPhotoAni::OutVessel(Goods& goods) {
  Base::OutVessel(goods);
  if (auto* character = dynamic_cast<Character*>(&goods)) character->PlayAnim(kStandReady, true);
}

}  // namespace tt
