/*
 * Slots report shells that come and go to one shared controller, which holds the count and opens
 * the statue when it reaches kSlots. A shell arrives by one of two paths: the vessel's added
 * event, which also logs it and hands out furniture pieces, or InitInVessel, which places it
 * directly and just counts it. Both go through Count, so the statue opens whichever was used.
 */
#include "game/props/market/statue.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/dont_destory.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(SeabedMarket_ZhuZi);
DEFINE_TYPE(SeabedMarket_ZhuZiCtrl);
DEFINE_TYPE(SeabedMarket_ZhuZiVessel);

namespace {

constexpr std::string_view kFirstShellPiece = "SeabedMarketPiece5", kThirdShellPiece = "SeabedMarketPiece6";
constexpr std::string_view kOpenedEvent = "集市打开雕像的次数";

std::string ShellEvent(const std::string& shellName) { return "集市安装" + shellName + "贝壳的次数"; }

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The statue

void SeabedMarket_ZhuZiCtrl::SetCompleteCount(int count) {
  _completeCount = count;
  // The match is exact: going from 3 to 4 opens the statue, while going back from 4 to 3 lowers
  // the count and leaves what is shown as it was.
  if (count == kSlots) OpenThDoor();
}

void SeabedMarket_ZhuZiCtrl::OpenThDoor() {
  Show(unlockStar, true);
  Show(SmallBox, true);
  Show(openYuWei, true);
  Show(closeYuWei, false);
  if (unlockStar) {
    if (const Ref<ParticleSystem> stars = unlockStar->Get<ParticleSystem>()) stars->Play();
  }
  // Show puts up with a null node, but the walk below needs a real box.
  if (!SmallBox) return;
  for (const Ref<BoxCollider>& box : SmallBox->GetAllBelow<BoxCollider>(Search::All)) box->SetEnabled(true);
  for (const Ref<Goods>& goods : SmallBox->GetAllBelow<Goods>(Search::All)) goods->SetCanTouch(true);
}

// A slot

void SeabedMarket_ZhuZiVessel::Start() {
  Base::Start();
  onChildAddedFin.Add(this, &SeabedMarket_ZhuZiVessel::OnChildAdded);
  onChildRemoved.Add(this, &SeabedMarket_ZhuZiVessel::OnChildRemove);
}

bool SeabedMarket_ZhuZiVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<SeabedMarket_ZhuZi>() && Base::CanInVessel(goods);
}

void SeabedMarket_ZhuZiVessel::Count(int change) {
  if (seabedMarket_ZhuZiCtrl)
    seabedMarket_ZhuZiCtrl->SetCompleteCount(seabedMarket_ZhuZiCtrl->CompleteCount() + change);
}

void SeabedMarket_ZhuZiVessel::ShowGlow(bool shown) { Show(FindChild(node(), "Effect"), shown); }

void SeabedMarket_ZhuZiVessel::OnChildAdded(Goods& goods) {
  if (const Ref<SeabedMarket_ZhuZi> shell = goods.node().Get<SeabedMarket_ZhuZi>()) {
    MyFlurry::LogEvent(ShellEvent(shell->curName));
  }
  Count(+1);
  // Read after Count, so this shell is included: the first takes 0 to 1 and earns a piece, and the
  // fourth has already opened the statue by now. Without a controller the number is 0 and nothing
  // is earned.
  const int count = seabedMarket_ZhuZiCtrl ? seabedMarket_ZhuZiCtrl->CompleteCount() : 0;
  if (count == 1) DontDestory::CollectFurniturePiece(std::string(kFirstShellPiece), node().Position());
  if (count == 3) DontDestory::CollectFurniturePiece(std::string(kThirdShellPiece), node().Position());
  if (count == SeabedMarket_ZhuZiCtrl::kSlots) MyFlurry::LogEvent(kOpenedEvent);
  ShowGlow(true);
}

void SeabedMarket_ZhuZiVessel::OnChildRemove(Goods&) {
  Count(-1);
  ShowGlow(false);
}

bool SeabedMarket_ZhuZiVessel::InitInVessel(Goods& goods) {
  goods.wasInVessels.emplace_back(this);
  goods.parentVessel = this;
  if (IsFull()) return false;
  childGoodss.emplace_back(goods);
  Count(+1);
  ShowGlow(true);
  // A shell already somewhere below this slot keeps its place in the tree.
  if (!goods.node().IsInside(node())) goods.node().SetParent(node());
  goods.parentVessel = this;
  return true;
}

}  // namespace tt
