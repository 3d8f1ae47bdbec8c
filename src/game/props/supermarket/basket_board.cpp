#include "game/props/supermarket/basket_board.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_data.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/supermarket/market_cart.h"
#include "game/props/supermarket/shelf_goods.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UIMarketGoodsItem);
DEFINE_TYPE(UIMarketGoodsAnimaTool);
DEFINE_TYPE(UISelectGroup);
DEFINE_TYPE(MarketBasketStand);

namespace {

// A page's slide to its neighbour, in design pixels from the middle of the screen.
constexpr float kHalfScreen = 960;
constexpr float kPageOutBeyond = 980;
constexpr float kPageInFrom = 650;
constexpr float kPageSlideSeconds = 0.36f;
constexpr float kPageScrollInSeconds = 0.5f;
// The list's way in beside the basket.
constexpr float kListGrowSeconds = 0.5f;
constexpr float kListWaits = 1;
// "Next" grows in and breathes.
constexpr float kNextGrowSeconds = 0.5f;
constexpr float kNextPulseScale = 0.9f;
constexpr float kNextPulseSeconds = 0.5f;

/// The analytics event of a tap on the board, by the good's range as the board counts them.
const char* BoardTapEvent(int name) {
  if (name < 24) return "超市水果蔬菜类的点击次数";
  if (name < 49) return "超市正餐类的点击次数";
  if (name < 88) return "超市甜点面包类的点击次数";
  if (name > 99) return "超市零食类的点击次数";
  return "超市饮料类的点击次数";
}

}  // namespace

// A good on the board

void UIMarketGoodsItem::OnLoaded() {
  if (const auto named = ParseEnum<GoodsPrefabName>(node().Name())) theName = static_cast<int>(*named);
}

void UIMarketGoodsItem::Start() {
  theSelect = node().GetAbove<UISelectGroup>();
  theBtn = node().Get<Button>();
  if (isOnHuoJia) InitFun(theName);
  if (!theBtn) return;
  theBtn->onClick.Add(this, [this] {
    if (!theSelect) return;
    if (isOnHuoJia) {
      theSelect->AddOneGoods(*this);
    } else {
      theSelect->RemoveOneGoods(*this);
    }
  });
}

Ref<Image> UIMarketGoodsItem::Picture() const {
  // On a page the good stands on a plate of its own, which takes the tap; in the basket it is the picture alone.
  if (const Ref<Node> onPlate = node().Find(kPictureChild)) return onPlate->Get<Image>();
  return node().Get<Image>();
}

void UIMarketGoodsItem::InitFun(int name) {
  theName = name;
  const Ref<Image> picture = Picture();
  if (!picture) return;
  picture->sprite = GoodsPicture(static_cast<GoodsPrefabName>(name));
  // A good whose food has no picture yet is not sold: the page closes up around it. The picture keeps its aspect
  // within the button's square, so every good reads at the same size whatever its drawing's size.
  node().SetActive(picture->sprite != nullptr);
}

void UIMarketGoodsItem::PlayAdd(float x, float y) {
  UiRect& rect = node().Require<UiRect>();
  const Ref<Image> picture = Picture();
  if (picture) picture->raycastTarget = false;
  Tweens::Kill(node());
  const Vec2 from = rect.AnchoredPosition();
  const float across = std::max(0.3f, 0.0005f * std::abs(x - from.x));
  const float down = 0.001f * std::abs(y - from.y);
  Sequence(node())
      .Append(Tweens::AnchorMoveX(rect, x, across).SetEase(Ease::Linear))
      .Append(Tweens::AnchorMoveY(rect, y, down).SetEase(Ease::OutBounce))
      .AppendCallback([this] {
        if (const Ref<Image> shown = Picture()) shown->raycastTarget = true;
      });
}

void UIMarketGoodsItem::PlayRemove() {
  UiRect& rect = node().Require<UiRect>();
  Tweens::Kill(node());
  if (const Ref<Image> picture = Picture()) {
    picture->raycastTarget = false;
    Tweens::Fade(*picture, 0, 0.5f);
  }
  Tweens::AnchorMoveY(rect, rect.AnchoredPosition().y + 200, 0.5f).OnComplete(this, [this] { node().Destroy(); });
}

void UIMarketGoodsItem::FoodDoScale() {
  if (isScaleTweening) return;
  const Ref<Image> picture = Picture();
  if (!picture) return;
  isScaleTweening = true;
  // The good squashes on its plate, which stays still.
  Node& self = picture->node();
  Sequence(self)
      .Append(Tweens::Scale(self, {1.1f, 0.9f, 1}, 0.3f).SetEase(Ease::InOutSine))
      .Append(Tweens::Scale(self, {0.9f, 1.15f, 1}, 0.6f).SetEase(Ease::OutQuart))
      .Append(Tweens::Scale(self, Vec3(1), 0.6f).SetEase(Ease::OutBack))
      .AppendCallback([this] { isScaleTweening = false; });
}

// The squashes of a page

void UIMarketGoodsAnimaTool::OnEnable() {
  if (!std::exchange(isCollected, true)) goods = node().GetAllBelow<UIMarketGoodsItem>(Search::All);
  StartRoutine(Squash());
}

std::vector<Ref<UIMarketGoodsItem>> UIMarketGoodsAnimaTool::VisibleGoods() const {
  std::vector<Ref<UIMarketGoodsItem>> visible;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return visible;
  const float reach = camera->HalfView().x + 5;
  for (const Ref<UIMarketGoodsItem>& good : goods) {
    if (!good || !good->node().ActiveInHierarchy() || good->isScaleTweening) continue;
    if (std::abs(good->node().Position().x - camera->node().Position().x) <= reach) visible.push_back(good);
  }
  return visible;
}

Task UIMarketGoodsAnimaTool::Squash() {
  while (true) {
    std::vector<Ref<UIMarketGoodsItem>> visible = VisibleGoods();
    for (int i = 0; i < Random::Range(1, 4) && !visible.empty(); ++i) {
      co_await Seconds(Random::Range(0.2f, 0.5f));
      const int chosen = Random::Range(0, static_cast<int>(visible.size()));
      if (visible[chosen]) visible[chosen]->FoodDoScale();
      visible.erase(visible.begin() + chosen);
    }
    co_await Seconds(Random::Range(0.5f, 1.f));
  }
}

// The board

void UISelectGroup::Start() {
  if (dim) dimAlpha = dim->color.a;
  if (nextBtn) nextBtn->onClick.Add(this, &UISelectGroup::NextBtnFun);
  if (closeBtn) closeBtn->onClick.Add(this, &UISelectGroup::CloseFun);
  if (leftBtn) {
    leftBtn->onClick.Add(this, [this] {
      CurShow = CurShow - 1 < 0 ? kPages - 1 : CurShow - 1;
      ChangeShowFun();
    });
  }
  if (rightBtn) {
    rightBtn->onClick.Add(this, [this] {
      CurShow = CurShow + 1 >= kPages ? 0 : CurShow + 1;
      ChangeShowFun();
    });
  }
  for (int page = 0; page < static_cast<int>(showArr.size()); ++page) {
    if (showArr[page]) showArr[page]->onValueChanged.Add(this, [this, page](Vec2) { CheckOverscroll(page); });
  }
  // Leaving the supermarket with the board open closes it.
  EventManager::Register(EventID::CloseLoading, this, [this] {
    GiveListBack();
    if (board) board->SetActive(false);
    hint.Stop();
  });
}

void UISelectGroup::CheckOverscroll(int page) {
  if (page != CurShow || !showArr[page] || !showArr[page]->content) return;
  ScrollView& view = *showArr[page];
  // Past its right end by the overscroll, or its left.
  const float x = view.content->AnchoredPosition().x;
  const float rightEnd = -std::max(0.f, view.content->Size().x - view.Viewport().Size().x);
  if (x < rightEnd - kOverscroll) NextFun();
  if (x > kOverscroll) LeftFun();
}

void UISelectGroup::SetCatchesTouches(bool catches) {
  if (selfCG) selfCG->catchesTouches = catches;
}

void UISelectGroup::InitFun() {
  if (!board) return;
  board->SetActive(true);
  isShowing = false;
  if (shoppingCart) {
    Tweens::Kill(*shoppingCart);
    shoppingCart->SetLocalAngles(Vec3(0));
  }
  if (selfCG) selfCG->alpha = 1;
  if (dim) {
    Tweens::Kill(*dim);
    dim->color.a = dimAlpha;
  }
  isCanMoveChange = true;
  SetCatchesTouches(false);
  CurShow = 0;

  if (goodsGroup) {
    for (const Ref<UIMarketGoodsItem>& good : goodsGroup->node().GetAllBelow<UIMarketGoodsItem>(Search::All)) {
      good->node().Destroy();
    }
  }
  if (nextBtn) nextBtn->node().SetActive(false);
  ChangeShowFun();

  // The board shows the place's own list, not a second one: its lines are marked by the basket while the board is up.
  TakePlaceList();
  for (const Ref<UITaskItem>& line : Lines()) {
    if (line) line->Over().SetActive(false);
  }

  if (taskContent) {
    // The list grows in where it rests along the bottom of the screen, in front of the board, rather than in the
    // middle and then off to the left as a list of the board's own would: it is the same note she shops by.
    Node& list = taskContent->node();
    Tweens::Kill(list);
    list.SetActive(true);
    taskContent->SetAnchoredX(MarketTaskPanel::Instance().showX);
    list.SetLocalScale(Vec3(0));
    Sequence(list).Append(Tweens::Scale(list, 1, kListGrowSeconds)).AppendInterval(kListWaits).AppendCallback([this] {
      SetCatchesTouches(true);
    });
  } else {
    SetCatchesTouches(true);
  }
  hint.Stop();
  hint = StartRoutine(HintLines());
}

void UISelectGroup::TakePlaceList() {
  MarketTaskPanel& list = MarketTaskPanel::Instance();
  // Opened before the list's own way in is over, the board takes the list over, and its tab then works as after it.
  list.isShowing = true;
  list.overFirstEnterShow = true;
  taskContent = list.taskContent;
  task1 = list.task1;
  task2 = list.task2;
  task3 = list.task3;
  task4 = list.task4;
  task5 = list.task5;
  // In front of the board while it is up, and so over its dim, however the two panels stand among the others.
  if (board && taskContent && taskContent->node().Parent() != board) {
    listHome = taskContent->node().Parent();
    taskContent->node().SetParent(board, Keep::Local);
  }
}

void UISelectGroup::GiveListBack() {
  if (!listHome || !taskContent) return;
  taskContent->node().SetParent(listHome, Keep::Local);
  listHome = {};
}

Task UISelectGroup::HintLines() {
  while (true) {
    co_await Seconds(kHintEvery);
    std::vector<Ref<UITaskItem>> unmarked;
    for (const Ref<UITaskItem>& line : Lines()) {
      if (line && !line->Over().ActiveSelf()) unmarked.push_back(line);
    }
    if (!unmarked.empty()) Random::Pick(unmarked)->ShowHintFun();
  }
}

void UISelectGroup::ChangeShowFun() {
  for (int page = 0; page < static_cast<int>(showArr.size()); ++page) {
    if (!showArr[page]) continue;
    ScrollView& view = *showArr[page];
    Tweens::Kill(view.node());
    Tweens::Kill(view);
    view.rect().SetAnchoredX(0);
    view.node().SetActive(page == CurShow);
    if (page != CurShow) continue;
    isCanMoveChange = false;
    view.SetNormalizedX(1);
    Tweens::Between(view, 1.f, 0.f, kPageScrollInSeconds, [&view](float x) {
      view.SetNormalizedX(x);
    }).OnComplete(this, [this] { isCanMoveChange = true; });
  }
  isMoving = false;
}

void UISelectGroup::NextFun() { SlideTo(CurShow + 1 >= kPages ? 0 : CurShow + 1, 1); }

void UISelectGroup::LeftFun() { SlideTo(CurShow - 1 < 0 ? kPages - 1 : CurShow - 1, -1); }

void UISelectGroup::SlideTo(int page, int side) {
  if (!isCanMoveChange || isMoving || page >= static_cast<int>(showArr.size())) return;
  const Ref<ScrollView> old = showArr[CurShow];
  const Ref<ScrollView> coming = showArr[page];
  if (!old || !coming) return;
  isMoving = true;
  CurShow = page;
  SetCatchesTouches(false);
  // The old page leaves the way the finger pulled it, and the new one comes in from the other side.
  old->SetNormalizedX(side > 0 ? 1 : 0);
  old->SetEnabled(false);
  coming->SetNormalizedX(side > 0 ? 0 : 1);
  Tweens::AnchorMoveX(old->rect(), -side * (kHalfScreen + kPageOutBeyond), kPageSlideSeconds).OnComplete(this, [old] {
    if (old) old->node().SetActive(false);
  });
  coming->rect().SetAnchoredX(side * (kHalfScreen + (side > 0 ? kPageInFrom : kPageOutBeyond)));
  coming->node().SetActive(true);
  Tweens::AnchorMoveX(coming->rect(), 0, kPageSlideSeconds).OnComplete(this, [this, old] {
    if (old) old->SetEnabled(true);
    isMoving = false;
    SetCatchesTouches(true);
  });
}

void UISelectGroup::AddOneGoods(UIMarketGoodsItem& good) {
  Platform::LogEvent(BoardTapEvent(good.theName));
  PlaySound(MarketTaskPanel::Instance().IsRightFood(good.theName) ? SoundType::chooseRightFood
                                                                  : SoundType::takeFoodToBuyCar);
  if (!goodsItem || !goodsGroup) return;
  Node& made = Duplicate(*goodsItem, goodsGroup->node());
  made.SetPosition(good.Picture() ? good.Picture()->node().Position() : good.node().Position());
  UIMarketGoodsItem& inBasket = made.Require<UIMarketGoodsItem>();
  inBasket.isOnHuoJia = false;
  inBasket.InitFun(good.theName);
  made.SetActive(true);
  // The basket's goods are all of one size, smaller than the buttons of a page, so the width that keeps one inside the
  // basket is its own rather than that of the tapped button.
  const float width = made.Require<UiRect>().Size().x;
  const float x = Random::Range(xMin + width / 2, std::max(xMin + width / 2, xMax - width / 2));
  const float y = static_cast<float>(Random::Range(yMin, yMax));
  inBasket.PlayAdd(x, y);
  JudgeTaskFun();
}

void UISelectGroup::RemoveOneGoods(UIMarketGoodsItem& good) {
  // Out of the count at once, though it takes half a second to fade.
  good.isOnHuoJia = true;
  good.PlayRemove();
  JudgeTaskFun();
}

std::vector<int> UISelectGroup::BasketGoods() const {
  std::vector<int> held;
  if (!goodsGroup) return held;
  for (const Ref<UIMarketGoodsItem>& good : goodsGroup->node().GetAllBelow<UIMarketGoodsItem>()) {
    if (!good->isOnHuoJia) held.push_back(good->theName);
  }
  return held;
}

void UISelectGroup::JudgeTaskFun() {
  const std::vector<int> held = BasketGoods();
  const std::array<bool, 5> marks = ListMarks(MarketTaskPanel::Instance().Listed(), {{held.begin(), held.end()}});
  const auto lines = Lines();
  bool allMarked = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i]) lines[i]->Over().SetActive(marks[i]);
    allMarked = allMarked && marks[i];
  }
  if (!nextBtn) return;
  Node& next = nextBtn->node();
  if (allMarked && !isShowing) {
    isShowing = true;
    Tweens::Kill(next);
    next.SetLocalScale(Vec3(0));
    next.SetActive(true);
    Sequence(next).Append(Tweens::Scale(next, 1, kNextGrowSeconds)).AppendCallback([this] {
      if (nextBtn) {
        Tweens::Scale(nextBtn->node(), kNextPulseScale, kNextPulseSeconds).SetLoops(-1, LoopType::Yoyo);
      }
    });
  } else if (!allMarked) {
    isShowing = false;
    Tweens::Kill(next);
    next.SetActive(false);
  }
}

/// Her chosen character's cart, or else the cart of any of her characters in the place.
Ref<SupermarketCarVessel> CartToFill() {
  if (const Ref<Orc> chosen = OrcRoster::GetOrc(CharacterData::currentId); chosen && chosen->IsOnStage()) {
    if (const Ref<SupermarketCarVessel> cart = chosen->TheSupermarketCarVessel();
        cart && cart->node().ActiveInHierarchy()) {
      return cart;
    }
  }
  for (const Ref<Orc>& orc : OrcRoster::InPlace()) {
    if (const Ref<SupermarketCarVessel> cart = orc->TheSupermarketCarVessel();
        cart && cart->node().ActiveInHierarchy()) {
      return cart;
    }
  }
  return {};
}

void UISelectGroup::NextBtnFun() {
  if (const Ref<SupermarketCarVessel> cart = CartToFill()) {
    for (const int name : BasketGoods()) {
      if (!cart->IsCanIn()) {
        cart->PlayHintFun();
        break;
      }
      const GoData made = SpawnManager::CreateObject(kBuyGoodsTemplateId, MyGlobal::activeRoom_Tf(), cart->pos());
      if (!made) break;
      BuyGoodsItem& copy = made.obj->Require<BuyGoodsItem>();
      copy.TakeLookOf(static_cast<GoodsPrefabName>(name), GoodsPicture(static_cast<GoodsPrefabName>(name)));
      copy.node().SetActive(true);
      cart->InVessel(copy);
    }
  }
  PlaySound(SoundType::nextBtn);
  if (nextBtn) nextBtn->node().SetActive(false);
  Fade();
}

void UISelectGroup::CloseFun() { Fade(); }

void UISelectGroup::Fade() {
  if (shoppingCart) {
    Tweens::Kill(*shoppingCart);
    shoppingCart->SetLocalAngles(Vec3(0));
  }
  SetCatchesTouches(false);
  hint.Stop();
  // The list goes back under its own panel, and to marking what the carts hold.
  GiveListBack();
  MarketTaskPanel::Instance().JudgeTaskFun();
  if (!selfCG) {
    if (board) board->SetActive(false);
    return;
  }
  if (dim) Tweens::Fade(*dim, 0, kFadeSeconds);
  Tweens::Fade(*selfCG, 0, kFadeSeconds).OnComplete(this, [this] {
    if (board) board->SetActive(false);
  });
}

// The stand

void MarketBasketStand::InitAll() {
  Base::InitAll();
  onClick.Add(this, [] {
    if (const Ref<UISelectGroup> board = World::FindComponent<UISelectGroup>()) board->InitFun();
  });
}

}  // namespace tt
