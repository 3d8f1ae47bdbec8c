#include "game/places/coffee_shop/sofa_drawer.h"

#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Qob_JieMiSofaSaveData);
DEFINE_TYPE(Qob_JieMiSofa);

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr std::string_view kPiece = "CoffeeShopPiece11";

}  // namespace

void Qob_JieMiSofa::InitAll() {
  Base::InitAll();
  openBtn->onTouchClick.Add(this, [this] {
    if (isOpen) return;
    isOpen = true;
    SwitchSofaFun();
  });
  closeBtn->onTouchClick.Add(this, [this] {
    if (!isOpen) return;
    isOpen = false;
    SwitchSofaFun();
  });
}

void Qob_JieMiSofa::Init_DoneData() {
  Base::Init_DoneData();
  ApplyState();
  const Vec3 front = openBtn->node().LocalPosition();
  openBtn->node().SetLocalPosition({front.x, isOpen ? openY : closeY, front.z});
}

void Qob_JieMiSofa::ApplyState() {
  openBtn->SetCanTouch(!isOpen);
  closeBtn->SetCanTouch(isOpen);
  jieMiVessel->SetVesselCanUse(isOpen);
  // A lock and not the saved switch: the drawer's own record says whether it is open, and a hidden toy must never be
  // saved frozen, whatever becomes of the sofa.
  for (const Ref<Goods>& goods : jieMiVessel->GoodsInside()) {
    if (goods) isOpen ? goods->UnlockTouch() : goods->LockTouch();
  }
}

void Qob_JieMiSofa::SwitchSofaFun() {
  ApplyState();
  PlaySound(isOpen ? SoundType::drawerOpen : SoundType::drawerClose);
  if (isOpen) {
    MyFlurry::LogEvent("咖啡店打开沙发暗格的次数");
    DontDestory::CollectFurniturePiece(std::string(kPiece), jieMiVessel->pos());
  }
  slide.Kill();
  slide = Tweens::LocalMoveY(openBtn->node(), isOpen ? openY : closeY, kSlideSeconds);
}

}  // namespace tt
