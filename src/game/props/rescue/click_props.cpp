/*
 * Tap handlers subscribe in `Start` and carry the state of one tap over to the next: a cursor into
 * a row, a count of goods left, or `canClick`. Where an animation or fade must finish first, its
 * completion callback gives `canClick` back, so a path that starts neither has to do so itself.
 * Effects that run by time instead use delayed calls bound to the component. The bins react to
 * their own events rather than to taps.
 */
#include "game/props/rescue/click_props.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(RC_AnimaClickButton);
DEFINE_TYPE(RC_ClickChangeFade);
DEFINE_TYPE(RC_ClickChangeObj);
DEFINE_TYPE(RC_ClickCreateGoods);
DEFINE_TYPE(RC_AnimalInterToy);
DEFINE_TYPE(RC_ShadowToys);
DEFINE_TYPE(RC_OpenTrash);
DEFINE_TYPE(RC_SongShuVessel);

// The animated button

void RC_AnimaClickButton::Start() {
  Base::Start();
  if (!animaSpine) animaSpine = node().GetBelow<Skeleton>();
  // Its own sound stands for the buttons' click.
  clickPlaySound = false;
  canClick = true;
  onTouchClick.Add(this, &RC_AnimaClickButton::AnimaClickFun);
}

void RC_AnimaClickButton::AnimaClickFun() {
  if (!canClick) return;
  PlaySound(sound);
  canClick = false;
  // Without `dianAnima` no completion would ever arrive, so the button is released here, after its
  // sound has played.
  if (!animaSpine || !animaSpine->HasAnimation(dianAnima)) {
    canClick = true;
    return;
  }
  // `canClick` returns when the one-shot ends, whether or not there is a `huanAnima` to loop.
  animaSpine->Play(dianAnima, false, 0).onComplete.Add(this, [this](TrackEntry&) {
    if (animaSpine->HasAnimation(huanAnima)) animaSpine->Loop(huanAnima, 0);
    canClick = true;
  });
}

// The pictures that fade in turn

void RC_ClickChangeFade::Start() {
  Base::Start();
  onTouchClick.Add(this, &RC_ClickChangeFade::ChangeContent);
}

// `childIndex` is the picture the coming tap will show, not the one on view. With three pictures
// and an off screen, taps from index 1 show picture 1, picture 2, the off screen (index 3, left at
// 4), then picture 0. Without an off screen, index 3 wraps straight to picture 0.
void RC_ClickChangeFade::ChangeContent() {
  const int count = static_cast<int>(childTrans.size());
  if (count == 0) return;
  canClick = false;
  // An earlier fade left running would go on changing a picture's alpha against the values set
  // below.
  for (Tween& fade : fades) fade.Kill();
  fades.clear();
  if (GuanJiShow) {
    if (childIndex == count) {
      // The off screen: the last picture goes at once, and no sound.
      SpriteRenderer& last = *childTrans.back();
      // Even this instant change goes through a tween, whose completion makes the button clickable
      // again.
      fades.push_back(Tweens::Fade(last, 0, 0).OnComplete(this, [this] { canClick = true; }));
      GuanJiShow->SetActive(true);
      childIndex = count + 1;
      return;
    }
    GuanJiShow->SetActive(false);
    if (childIndex > count) childIndex = 0;
  } else if (childIndex >= count) {
    childIndex = 0;
  }
  for (int k = 0; k < count; ++k) {
    SpriteRenderer& picture = *childTrans[k];
    // The chosen picture fades in from whatever alpha it has, while the others vanish at once.
    if (k == childIndex) {
      fades.push_back(Tweens::Fade(picture, 1, kFadeSeconds).OnComplete(this, [this] { canClick = true; }));
    } else {
      picture.color.a = 0;
    }
  }
  if (soundType != SoundType{}) PlaySound(soundType);
  ++childIndex;
}

// The objects shown in turn

void RC_ClickChangeObj::Start() {
  Base::Start();
  onTouchClick.Add(this, &RC_ClickChangeObj::ChangeContent);
}

// `childIndex` names the next object to show: with three objects and a start at 1, taps show 1, 2,
// 0. An empty slot still takes its turn, and that tap leaves the whole row hidden.
void RC_ClickChangeObj::ChangeContent() {
  const int count = static_cast<int>(childTrans.size());
  if (count == 0) return;
  canClick = false;
  for (int k = 0; k < count; ++k) {
    if (childTrans[k]) childTrans[k]->SetActive(k == childIndex);
  }
  if (++childIndex >= count) childIndex = 0;
  canClick = true;
}

// The toy that hands out goods

void RC_ClickCreateGoods::Start() {
  Base::Start();
  onTouchClick.Add(this, &RC_ClickCreateGoods::ToCreateSth);
}

void RC_ClickCreateGoods::ToCreateSth() {
  // Further calls are refused in the moment between the last handout and the toy's removal.
  if (maxNum <= 0) return;
  if (!firebase.empty()) MyFlurry::LogEvent(firebase);
  const Ref<Goods> made =
      SpawnManager::CreateObject(toCreate_BaseId, MyGlobal::activeRoom_Tf(), pos(), Vec3(0)).Get<Goods>();
  if (!made) {
    // Nothing to hand out: the toy stays as it was, with its count.
    Log::Error("{}: could not make goods {}", node().Path(), toCreate_BaseId);
    return;
  }
  const Ref<SpriteRenderer> picture = node().GetBelow<SpriteRenderer>();
  const Vec2 size = picture ? picture->Bounds().Size() : Vec2(0);
  // The offset scales with the toy's picture: one 2 wide and 1 high puts the goods 1.4 right and
  // 0.6 up. Without a picture they appear at the toy's own position.
  made->SetPos(Vec3(Vec2(node().Position()) + Vec2(0.7f * size.x, 0.6f * size.y), 0));
  made->canTouch = false;
  made->SetThisSortingOrder(ThisSortingOrder() + 1);
  made->canRebuild = false;
  made->node().SetActive(true);
  made->allowMove = true;
  // Listeners run when the goods are already active and placed, but before they land.
  onCreateSth();
  // The landing that follows sets the final depth.
  made->SetPos(Vec3(Vec2(made->pos()), node().Position().x - 0.1f));
  made->HitVessel();
  // This wait belongs to the toy, not to the goods, so `kGoneAfter` must not become shorter than
  // `kTouchableAfter`, or the last goods handed out could stay untouchable.
  DelayCall(this, kTouchableAfter, [made] {
    if (made) made->canTouch = true;
  });
  if (--maxNum > 0) return;
  canTouch = false;
  DelayCall(this, kGoneAfter, [this] {
    node().SetActive(false);
    SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
  });
}

// The animal toy

void RC_AnimalInterToy::Start() {
  Base::Start();
  // The skeleton is looked for on the first child only, so the order of children matters.
  if (node().ChildCount() > 0) sk = node().Child(0).Get<Skeleton>();
  if (!sk) return;
  sk->Play("kaixin", false, 0);
  // The rest pose starts after a fixed time, not at the end of "kaixin"; a change in that
  // animation's length needs `kHappySeconds` changed too.
  DelayCall(this, kHappySeconds, [this] {
    if (sk) sk->Loop("moren", 0);
  });
}

// Works on the copy's nodes alone and leaves this toy's `sk` untouched. "moren" is started before
// time is stopped, so the copy freezes in that pose.
void RC_AnimalInterToy::OnInterBanPreviewTar(Goods& copy) {
  Node& target = copy.node();
  if (const Ref<Node> bubble = target.FindDeep("qipao")) bubble->SetActive(false);
  if (target.ChildCount() == 0) return;
  if (const Ref<Skeleton> pose = target.Child(0).Get<Skeleton>()) {
    pose->Play("moren", false, 0);
    pose->timeScale = 0;
  }
}

// The toy with a shadow

void RC_ShadowToys::Start() {
  Base::Start();
  // A toy without this child still works, as both handlers test for it.
  shadow = node().Find("shadow");
  onTouchDown.Add(this, [this] {
    if (shadow) shadow->SetActive(false);
  });
  onTouchUp.Add(this, [this] {
    if (shadow) shadow->SetActive(true);
  });
}

// The bins

void RC_OpenTrash::OpenCloseGai(bool isOpen, float) {
  // The lid switches at once; the delay passed in is ignored.
  if (gaizi) gaizi->SetActive(!isOpen);
}

void RC_SongShuVessel::InitAll() {
  Base::InitAll();
  // A skeleton set beforehand wins over the search upwards; if neither gives one, `Eat` does
  // nothing.
  if (!songshu) songshu = node().GetAbove<Skeleton>();
  onChildAdded.Add(this, &RC_SongShuVessel::Eat);
}

void RC_SongShuVessel::Eat(Goods&) {
  if (!songshu) return;
  // Each bite waits for the one before.
  songshu->Queue("chi", false, 0).onComplete.Add(this, [this](TrackEntry&) {
    Log::Debug("the squirrel has eaten");
    songshu->Loop("moren", 0);
  });
}

}  // namespace tt
