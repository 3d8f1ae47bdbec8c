#include "game/props/rescue/xray.h"

#include <numeric>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/touch/my_global_light.h"

namespace tt {

DEFINE_TYPE(Wk_SaoMiao);
DEFINE_TYPE(RC_PianZi);

namespace {

void SetMaskOf(Goods& goods, MaskInteraction mask) {
  for (const Ref<Renderer>& part : goods.node().GetAllBelow<Renderer>(Search::All)) part->maskInteraction = mask;
}

}  // namespace

Wk_SaoMiao::Wk_SaoMiao() {
  maxCount = 1;
  pointCount = 1;
}

void Wk_SaoMiao::InitAll() {
  Base::InitAll();
  if (started) return;
  started = true;
  if (!charaTra) charaTra = node();
  curInitLocalPos = node().LocalPosition();
  origincharaTraPos = charaTra->LocalPosition();
  if (SaoMiaoYi) SaoMiaoYiInitY = SaoMiaoYi->LocalPosition().y;
  if (GuGe) {
    GuGeInitY = GuGe->LocalPosition().y;
    GuGeTargetY = GuGeInitY - kGuGeDrop;
  }
  onChildAdded.Add(this, &Wk_SaoMiao::OnMyAdded);
  onChildRemoved.Add(this, &Wk_SaoMiao::OnMyRemoved);
  onChildAddedFin.Add(this, &Wk_SaoMiao::PutChara);
  // Registered with the scanner, so the handler goes with it.
  EventManager::Register(EventID::StartLoading, this, &Wk_SaoMiao::OnResumeSet);
  SetUpView();
  if (onlyShowGo) onlyShowGo->SetActive(false);
}

void Wk_SaoMiao::Start() {
  Base::Start();
  InitAll();
}

// The view camera draws only the view layer, at the pictures' own pixels to a unit, into a picture the size of the
// window mask above it, which the view image shows; it rests with the view while no scan runs.
void Wk_SaoMiao::SetUpView() {
  if (!viewCam) return;
  viewCam->layerMask = 1 << kViewLayer;
  const Ref<SpriteRenderer> picture = Ref(onlyShowImg).As<SpriteRenderer>();
  const Ref<SpriteMask> window = viewCam->node().GetAbove<SpriteMask>();
  if (!picture || !window) return;
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(window->Bounds().Size() * kPixelsPerUnit)), 1);
  const Vec2 shown = Vec2(pixels) / kPixelsPerUnit;
  viewCam->target = Texture::CreateTarget(pixels.x, pixels.y);
  viewCam->size = shown.y / 2;
  picture->sprite = Sprite::Create(viewCam->Shown());
  picture->drawMode = DrawMode::Sliced;
  picture->size = shown;
}

Ref<Vessel> Wk_SaoMiao::Slot() { return vel ? vel : Ref<Vessel>(this); }

bool Wk_SaoMiao::CanInVessel(Goods& goods) {
  // Refused from the start of a ride until her release: a second drop would take the first one's place.
  if (Busy()) return false;
  // Only what has a body to see through: characters, babies and animals keep their skeleton under "base".
  return goods.node().Find("base") && Base::CanInVessel(goods);
}

void Wk_SaoMiao::OnMyAdded(Goods& goods) { SetMaskOf(goods, MaskInteraction::VisibleInsideMask); }

void Wk_SaoMiao::OnMyRemoved(Goods& goods) {
  SetMaskOf(goods, MaskInteraction::None);
  charaTra->SetLocalPosition(curInitLocalPos);
  if (lightGo) lightGo->SetActive(false);
}

void Wk_SaoMiao::SetColliderOf(Goods& goods, bool enabled) {
  if (const Ref<Collider> box = goods.node().Get<Collider>()) box->SetEnabled(enabled);
}

void Wk_SaoMiao::SetOwnCollider(bool enabled) {
  if (const Ref<Collider> box = node().Get<Collider>()) box->SetEnabled(enabled);
}

void Wk_SaoMiao::PutChara(Goods& goods) {
  tmpGood = goods;
  SetColliderOf(goods, false);
  chuansongdaiMoveRight = true;
  ride.Kill();
  ride = Tweens::Move(*charaTra, charaEndTra ? charaEndTra->Position() : charaTra->Position(), kRideSeconds)
             .OnComplete(this, [this] {
               chuansongdaiMoveRight = false;
               if (TipPic) TipPic->SetActive(false);
               if (tmpGood) SetColliderOf(*tmpGood, true);
               if (lightGo) lightGo->SetActive(true);
               saoMiao();
             });
}

void Wk_SaoMiao::saoMiao() {
  if (lightGo) lightGo->SetActive(false);
  DontDestory::CollectFurniturePiece(kPieceKey, node().Position());
  if (Slot()->GoodsInside().empty() || !tmpGood) {
    // Taken out on the way in: nothing to scan, and the belt takes another.
    tmpGood = {};
    return;
  }
  saoMiaoIng = true;
  SetColliderOf(*tmpGood, false);
  DelayCall(this, kArmedSeconds, [this] {
    SetOwnCollider(false);
    if (GreeenLigth) GreeenLigth->SetActive(true);
    CreateCharaView();
    if (GuGe) {
      GuGe->SetActive(true);
      guGeTween = Tweens::LocalMoveY(*GuGe, GuGeTargetY, kSweepSeconds);
    }
    if (!SaoMiaoYi) return resumeSaoMiao();
    headTween = Tweens::LocalMoveY(*SaoMiaoYi, SaoMiaoYiTargetY, kSweepSeconds).OnComplete(this, [this] {
      if (GuGe) guGeTween = Tweens::LocalMoveY(*GuGe, GuGeInitY, kSweepSeconds);
      headTween = Tweens::LocalMoveY(*SaoMiaoYi, SaoMiaoYiInitY, kSweepSeconds).OnComplete(this, [this] {
        chuansongdaiMoveLeft = true;
        ride = Tweens::LocalMove(*charaTra, origincharaTraPos, kRideSeconds);
        if (PianZiPos) {
          const Ref<Toys> film =
              SpawnManager::CreateObject(PianZiId, PianZiPos->Parent(), PianZiPos->Position(), Vec3(0)).Get<Toys>();
          if (film) {
            film->canTouch = false;
            Tweens::LocalMoveY(film->node(), film->node().LocalPosition().y + kFilmRise, kFilmRiseSeconds)
                .OnComplete(this, [film] {
                  if (film) film->canTouch = true;
                });
          } else {
            Log::Error("{}: no film {} to hand out", node().Path(), PianZiId);
          }
        }
        DelayCall(this, kReleaseAfter, [this] { resumeSaoMiao(); });
      });
    });
  });
}

void Wk_SaoMiao::SetViewLayer(int layer) {
  charaTra->Visit([&](Node& each) {
    if (each.Name() == node().Name()) return;
    if (each.Name().find("chuansongdai") != std::string::npos) return;
    each.SetLayer(layer);
  });
  if (SquareMask) SquareMask->SetLayer(layer);
  // Only the scan makes the light; putting it back must not.
  const Ref<MyGlobalLight> light = layer == kViewLayer ? Ref(&MyGlobalLight::Instance()) : MyGlobalLight::Existing();
  if (light) light->node().SetLayer(layer);
}

void Wk_SaoMiao::CreateCharaView() {
  if (onlyShowGo) onlyShowGo->SetActive(true);
  SetViewLayer(kViewLayer);
  if (onlyShowImg && Spine_ColorReverse) onlyShowImg->material = Spine_ColorReverse;
}

void Wk_SaoMiao::EndScanLooks() {
  if (TipPic) TipPic->SetActive(true);
  chuansongdaiMoveLeft = false;
  if (GreeenLigth) GreeenLigth->SetActive(false);
  SetOwnCollider(true);
  if (GuGe) GuGe->SetActive(false);
  if (onlyShowGo) onlyShowGo->SetActive(false);
  SetViewLayer(0);
  if (CharaView) CharaView->Destroy();
  CharaView = {};
}

void Wk_SaoMiao::resumeSaoMiao() {
  EndScanLooks();
  const Ref<Goods> scanned = tmpGood;
  if (scanned) {
    SetColliderOf(*scanned, true);
    // Still refused here while she looks for somewhere else to go.
    scanned->HitVessel();
  }
  tmpGood = {};
  saoMiaoIng = false;
}

void Wk_SaoMiao::OnResumeSet() {
  // The place is going; the light is the whole game's and would stay on the view layer, drawn by nothing but the
  // view camera of a scanner that no longer exists.
  ride.Kill();
  guGeTween.Kill();
  headTween.Kill();
  EndScanLooks();
  tmpGood = {};
  saoMiaoIng = false;
}

// The film

void RC_PianZi::Init_DoneData() {
  Base::Init_DoneData();
  RandCircle();
}

void RC_PianZi::RandCircle() {
  const int count = node().ChildCount();
  if (count == 0) return;
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  Random::Shuffle(order);
  const int shown = Random::Range(0, count);
  for (int k = 0; k < shown; ++k) node().Child(order[k]).SetActive(true);
}

}  // namespace tt
