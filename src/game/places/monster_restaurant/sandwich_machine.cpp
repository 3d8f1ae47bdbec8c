/*
 * Turns taps on a menu into sandwiches that fly out of one of two hatches. A page button decides
 * which picture and id the small buttons carry; a small button then raises clickSmallBtn with its
 * sibling index, that id and its kind, and the machine rests the buttons, plays the hatch and
 * spawns the food. Stacking sandwiches come out on the left and look for what lies below them, the
 * others are handed to the right plate. A new sandwich stays touch-locked until its move tween
 * completes, and that completion also places it.
 */
#include "game/places/monster_restaurant/sandwich_machine.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/monster_restaurant/restaurant_props.h"
#include "game/services/analytics.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Qob_SandwichClickSpine);
DEFINE_TYPE(Qob_SandwichDuiDieVessel);
DEFINE_TYPE(Qob_SandwichRightVessel);
DEFINE_TYPE(Qob_SandwichFood);
DEFINE_TYPE(Qob_SmallCaiDanBtn);
DEFINE_TYPE(Qob_SandwichMachine);

namespace {

/// The small buttons rest this long after each sandwich, so that one tap makes one.
constexpr float kButtonRestSeconds = 0.3f;
// Shared by the flight, the growth during it and the last leg onto the right plate, so a sandwich
// reaches full size just as its flight ends.
constexpr float kFlySeconds = 0.5f;
// A page's number is also the index of its picture under each small button's "food", so the order
// of those children must follow the page buttons.
constexpr int kPages = 3;
constexpr float kPagePunch = 0.15f, kPagePunchSeconds = 0.3f;

/// The plate that the vessel belongs to, if any, bounces.
void Bounce(Vessel& vessel) {
  if (const Ref<Qob_SandwichClickSpine> plate = vessel.node().GetAbove<Qob_SandwichClickSpine>()) plate->ClickFun();
}

/// The id in a picture's name, "sandwich_29093"; 0 for a name without one.
int IdInName(const std::string& name) {
  // Cuts at the first underscore: in "sandwich_29093" it is at 8, and parsing from 9 gives 29093.
  // Parsing stops at the first character that is no digit, and text that does not start with a
  // number leaves the id at 0.
  const size_t cut = name.find('_');
  if (cut == std::string::npos) return 0;
  int id = 0;
  std::from_chars(name.data() + cut + 1, name.data() + name.size(), id);
  return id;
}

}  // namespace

// The plates

void Qob_SandwichClickSpine::Start() {
  Base::Start();
  if (!theSpine) theSpine = node().Get<Skeleton>();
  if (theSpine && theSpine->HasAnimation(moren)) theSpine->Loop(moren);
  onTouchClick.Add(this, &Qob_SandwichClickSpine::ClickFun);
}

void Qob_SandwichClickSpine::ClickFun() {
  if (!theSpine || !theSpine->HasAnimation(dian)) return;
  // Played once, after which the idle loop has to be started again. The skeleton is checked anew
  // in the callback because it runs later.
  theSpine->Play(dian).onComplete.Add(this, [this](TrackEntry&) {
    if (theSpine && theSpine->HasAnimation(moren)) theSpine->Loop(moren);
  });
}

Qob_SandwichDuiDieVessel::Qob_SandwichDuiDieVessel() {
  // Room for one only, so a pile grows through the top of each sandwich rather than inside a
  // single vessel.
  Mytitle = _MyTitleEnum::cutFood;
  maxCount = 1;
  pointCount = 1;
  onlyInclude = false;
  canOverride = false;
  zBaseType = InVesselZBaseType::baseChild0Z;
}

void Qob_SandwichDuiDieVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods&) { Bounce(*this); });
}

bool Qob_SandwichDuiDieVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Qob_SandwichFood>() && Base::CanInVessel(goods);
}

Qob_SandwichRightVessel::Qob_SandwichRightVessel() {
  Mytitle = _MyTitleEnum::food;
  maxCount = kUnlimited;
  pointCount = 4;
  onlyInclude = false;
}

void Qob_SandwichRightVessel::InitAll() {
  Base::InitAll();
  // A plate without these children keeps the heights its fields already hold.
  if (const Ref<Node> top = node().Find("up")) up = top->LocalPosition().y;
  if (const Ref<Node> bottom = node().Find("down")) down = bottom->LocalPosition().y;
  onChildAdded.Add(this, [this](Goods&) { Bounce(*this); });
}

// Parents the sandwich first, since the spot is in the plate's space, and ends its old tweens
// before starting the new one, which would otherwise be killed too. endlocalPos gets the final
// spot at once, while the node is still on its way.
void Qob_SandwichRightVessel::PutInVessel(Goods& goods) {
  const Vec3 spot{Random::Range(left, right), Random::Range(down, up), 0};
  PutInSth(goods);
  goods.KillTweens();
  const Vec3 end = HitSth::SortingGoods(this, spot, goods);
  goods.move_Tween = Tweens::LocalMove(goods.node(), end, kFlySeconds).SetEase(putInEase);
  goods.endlocalPos = end;
}

// The sandwiches

void Qob_SandwichFood::BeforeApplyData() {
  Base::BeforeApplyData();
  rebuilt = true;
}

void Qob_SandwichFood::Init_DoneData() {
  Base::Init_DoneData();
  // A sandwich in flight is parented to its hatch's parent and has no vessel, which is how one
  // saved in the air is recognised.
  if (!rebuilt || parentVessel || !node().Parent() || !node().Parent()->Get<Qob_SandwichMachine>()) return;
  // Once the place stands where it is played, so that what lies below is found where it is seen.
  StartRoutine(LandFromFlight());
}

Task Qob_SandwichFood::LandFromFlight() {
  co_await NextFrame();
  // Checked again because the sandwich may have been put somewhere or moved during the frame
  // waited.
  if (parentVessel || !node().Parent() || !node().Parent()->Get<Qob_SandwichMachine>()) co_return;
  // Only a stacking one, which would hang before the small buttons. Its top was shut for the flight, so that nothing
  // landed on it on the way. A normal one stops just over the right plate, and is left there: dropped onto the plate,
  // it would take the place of one already lying there.
  const Ref<Qob_SandwichDuiDieVessel> top = StackOnTop();
  if (!top) co_return;
  top->SetVesselCanUse(true);
  HitVessel();
}

Ref<Qob_SandwichDuiDieVessel> Qob_SandwichFood::StackOnTop() const {
  for (Node* child : node().Children()) {
    if (const Ref<Qob_SandwichDuiDieVessel> top = child->Get<Qob_SandwichDuiDieVessel>()) return top;
  }
  return {};
}

int Qob_SandwichFood::GetSandwichNum() const {
  const Ref<Node> stack = node().Find("Vessel");
  if (!stack) return 0;
  int count = 0;
  // Looks at direct children only; a sandwich nested deeper in the pile is not counted.
  for (Node* child : stack->Children()) count += child->Get<Qob_SandwichFood>() ? 1 : 0;
  return count;
}

// The menu buttons

void Qob_SmallCaiDanBtn::InitAll() {
  Base::InitAll();
  FindPictures();
  onTouchClick.Add(this, &Qob_SmallCaiDanBtn::OnTap);
}

void Qob_SmallCaiDanBtn::FindPictures() {
  if (foodPicArr.empty()) {
    // Both arrays keep one slot per child, even for a child without a renderer (null, id 0), so
    // that one index serves picture and id.
    if (const Ref<Node> food = node().Find("food")) {
      for (Node* picture : food->Children()) foodPicArr.push_back(picture->Get<SpriteRenderer>());
    }
    baseIDArr.clear();
    for (const Ref<SpriteRenderer>& picture : foodPicArr)
      baseIDArr.push_back(picture ? IdInName(picture->node().Name()) : 0);
  }
  if (!selectPic) {
    if (const Ref<Node> select = node().Find("select")) selectPic = select->Get<SpriteRenderer>();
  }
}

void Qob_SmallCaiDanBtn::OnTap() {
  if (curIndex < 0 || curIndex >= static_cast<int>(baseIDArr.size())) {
    return Log::Error("三明治机器小菜单出错:--{}--出错菜单名：{}", curIndex, node().Name());
  }
  // The machine uses the sibling index to pick the button to highlight, so smallBtnArr must be in
  // sibling order.
  clickSmallBtn(node().SiblingIndex(), baseIDArr[curIndex], isDuiDieFood);
}

void Qob_SmallCaiDanBtn::SwitchBtnPicFun(int showIndex) {
  // The machine may call this before the button's own InitAll, so the pictures are looked up here
  // as well.
  FindPictures();
  curIndex = showIndex;
  for (int i = 0; i < static_cast<int>(foodPicArr.size()); ++i) {
    if (foodPicArr[i]) foodPicArr[i]->color.a = i == showIndex ? 1 : 0;
  }
}

// Chosen over the page overload by argument type alone: a bool sets the highlight, an int changes
// the picture.
void Qob_SmallCaiDanBtn::SwitchBtnPicFun(bool isSelect) {
  FindPictures();
  if (selectPic) selectPic->color.a = isSelect ? 1 : 0;
}

// The machine

void Qob_SandwichMachine::InitAll() {
  Base::InitAll();
  for (const Ref<Qob_SmallCaiDanBtn>& button : smallBtnArr) {
    if (button) button->clickSmallBtn.Add(this, &Qob_SandwichMachine::ClickSmallBtnCallBack);
  }
  HideAllBigBtnFun();
  // Gets past the early return because curShowIndex starts at -1.
  SwitchSmallBtnPicFun(0);
  SwitchSmallBtnChooseFun(-1);
  if (SandwichBtn1) SandwichBtn1->SwitchBtnFun(true);

  static constexpr std::array<const char*, kPages> kPageEvents{
      "海怪正常三明治按钮的点击次数", "海怪海洋三明治按钮的点击次数", "海怪可爱三明治按钮的点击次数"};
  const std::array<Ref<Qob_CaiDanBtn>, kPages> pages{SandwichBtn1, SandwichBtn2, SandwichBtn3};
  for (int page = 0; page < kPages; ++page) {
    if (!pages[page]) continue;
    pages[page]->onTouchClick.Add(this, [this, page, button = pages[page]] {
      MyFlurry::LogEvent(kPageEvents[page]);
      HideAllBigBtnFun();
      if (!button) return;
      button->SwitchBtnFun(true);
      // A little jump, so that the page already shown answers its button too.
      Tweens::PunchScale(button->node(), Vec3(kPagePunch, kPagePunch, 0), kPagePunchSeconds);
      ChoosePage(page);
    });
  }
}

void Qob_SandwichMachine::ChoosePage(int page) {
  SwitchSmallBtnPicFun(page);
  // The highlight marked a sandwich of the page just left, so none stays lit.
  SwitchSmallBtnChooseFun(-1);
}

void Qob_SandwichMachine::HideAllBigBtnFun() {
  for (const Ref<Qob_CaiDanBtn>& button : {SandwichBtn1, SandwichBtn2, SandwichBtn3}) {
    if (button) button->SwitchBtnFun(false);
  }
}

void Qob_SandwichMachine::SwitchSmallBtnPicFun(int showIndex) {
  if (showIndex == curShowIndex) return;
  curShowIndex = showIndex;
  for (const Ref<Qob_SmallCaiDanBtn>& button : smallBtnArr) {
    if (button) button->SwitchBtnPicFun(showIndex);
  }
}

void Qob_SandwichMachine::SwitchSmallBtnChooseFun(int chooseIndex) {
  for (int i = 0; i < static_cast<int>(smallBtnArr.size()); ++i) {
    if (smallBtnArr[i]) smallBtnArr[i]->SwitchBtnPicFun(i == chooseIndex);
  }
}

void Qob_SandwichMachine::SwitchSmallBtnCanClick(bool canClick) {
  for (const Ref<Qob_SmallCaiDanBtn>& button : smallBtnArr) {
    if (button) button->canClick = canClick;
  }
}

void Qob_SandwichMachine::ClickSmallBtnCallBack(int chooseIndex, int createBaseID, bool isDuiDie) {
  SwitchSmallBtnCanClick(false);
  // A call 0.2 s after another would otherwise have its buttons freed by the first timer at 0.3 s;
  // restarted, they rest until 0.5 s.
  btnCor.Stop();
  btnCor = StartRoutine(UnlockSmallButtons());
  SwitchSmallBtnChooseFun(chooseIndex);
  Log::Info("创建食物：{}是否堆叠：{}", createBaseID, isDuiDie ? "True" : "False");
  const Ref<Node> hatch = isDuiDie ? createPosL : createPosR;
  DontDestory::CollectFurniturePiece(isDuiDie ? "MonsterRestaurantPiece6" : "MonsterRestaurantPiece7",
                                     hatch ? hatch->Position() : node().Position());
  OpenHatch(isDuiDie ? lSpine : rSpine);
  isDuiDie ? CreateDuiDieFood(createBaseID) : CreateNormolFood(createBaseID);
}

Task Qob_SandwichMachine::UnlockSmallButtons() {
  co_await Seconds(kButtonRestSeconds);
  SwitchSmallBtnCanClick(true);
}

void Qob_SandwichMachine::OpenHatch(Ref<Skeleton> hatch) {
  if (!hatch) return;
  hatch->Play("dian").onComplete.Add(this, [hatch](TrackEntry&) {
    if (hatch) hatch->Loop("moren");
  });
}

// The sandwich shares the hatch's parent, so `to` is in that space. It is returned locked: the
// caller must unlock it when move_Tween completes.
Ref<Qob_SandwichFood> Qob_SandwichMachine::MakeAt(int id, Ref<Node> hatch, Vec3 to) {
  if (!hatch) return {};
  const Ref<Qob_SandwichFood> sandwich =
      SpawnManager::CreateObject(id, hatch->Parent(), hatch->Position()).Get<Qob_SandwichFood>();
  if (!sandwich) return {};
  SpawnManager::CreatEffect(EffectBaseIdType::starMove, sandwich->node(), sandwich->pos());
  // Held by the touch lock, which a save does not record, so that one saved in flight is not frozen on return.
  sandwich->LockTouch();
  sandwich->node().SetLocalScale(Vec3(0));
  sandwich->scaleTween = Tweens::Scale(sandwich->node(), sandwich->defScale, kFlySeconds);
  sandwich->move_Tween = Tweens::LocalMove(sandwich->node(), to, kFlySeconds);
  return sandwich;
}

void Qob_SandwichMachine::CreateDuiDieFood(int id) {
  const Ref<Qob_SandwichFood> sandwich = MakeAt(id, createPosL, jumpPosL);
  if (!sandwich) return;
  const Ref<Qob_SandwichDuiDieVessel> top = sandwich->StackOnTop();
  if (top) top->SetVesselCanUse(false);
  sandwich->move_Tween.OnComplete(this, [sandwich, top] {
    if (!sandwich) return;
    // Reopened before the sandwich is dropped, so that it can be stacked on as soon as it lies
    // there.
    if (top) top->SetVesselCanUse(true);
    sandwich->UnlockTouch();
    sandwich->HitVessel();
  });
}

void Qob_SandwichMachine::CreateNormolFood(int id) {
  const Ref<Qob_SandwichFood> sandwich = MakeAt(id, createPosR, jumpPosR);
  if (!sandwich) return;
  sandwich->move_Tween.OnComplete(this, [this, sandwich] {
    if (!sandwich) return;
    sandwich->UnlockTouch();
    // A second flight of half a second follows to a random spot, already touchable. Without a
    // right plate the sandwich drops onto whatever is below.
    CanPanVesselR ? CanPanVesselR->PutInVessel(*sandwich) : sandwich->HitVessel();
  });
}

}  // namespace tt
