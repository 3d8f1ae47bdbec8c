/*
 * Carries a podium through its redesign: a tap starts Open, which closes the drawers, raises
 * podium and camera and shows the designer. The designer answers in a fixed order: Choose,
 * ComeDown, then OpenItem. Choose only notes the wish in itemIndex and ItemColor, while lastIndex
 * keeps naming the model in the place until the end of OpenItem, so comparing the two tells
 * whether things must move. The field vessel is the surface in use, and it has to be emptied
 * before ResetItem points it at another top.
 */
#include "game/places/sea_horse/podium.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/widget.h"
#include "game/bag/bag_panel.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/drawer/character_drawer.h"
#include "game/goods/goods.h"
#include "game/places/sea_horse/podium_panel.h"
#include "game/props/sea_horse.h"
#include "game/shell/game_ui.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(BanJiangTaiBasicSaveData);
DEFINE_TYPE(EnterBanJiangTai);
DEFINE_TYPE(SeaHorse_TeShuVessel);

namespace {

constexpr std::string_view kOutlineParts[] = {"xian", "xian1"};
constexpr std::string_view kShadingParts[] = {"yinying1", "yinying2"};
constexpr std::string_view kBaseParts[] = {"dise", "dise1"};

// Serves the place and the designer's preview alike: a part may carry a SpriteRenderer or a
// Graphic, so both are tried.
void Tint(Node& model, std::span<const std::string_view> names, Color colour) {
  for (const std::string_view name : names) {
    const Ref<Node> part = FindChild(model, name);
    if (!part) continue;
    if (const Ref<SpriteRenderer> picture = part->Get<SpriteRenderer>()) picture->color = colour;
    if (const Ref<Graphic> picture = part->Get<Graphic>()) picture->color = colour;
  }
}

Vec2 Middle(Goods& goods) {
  const Ref<Collider> box = goods.node().Get<Collider>();
  return box ? box->Bounds().Center() : Vec2(goods.pos());
}

}  // namespace

// A model that is not shown stays active with its pictures and its top turned off: a save finds the things on a top by
// its path, and finds no inactive node, while the podium's own record, which says which model shows, may come later.
void EnterBanJiangTai::ShowModel(int index, bool shown) {
  // Callers have checked taizi and keep the index below its child count.
  Node& model = taizi->Child(index);
  for (const Ref<SpriteRenderer>& picture : model.GetAllBelow<SpriteRenderer>(Search::All)) picture->SetEnabled(shown);
  if (const Ref<Vessel> top = TopOf(index)) {
    top->SetVesselCanUse(shown);
    if (const Ref<Collider> reach = top->node().Get<Collider>()) reach->SetEnabled(shown);
  }
}

Color CalcColor(Color color, float factor) {
  const auto channel = [factor](float value) { return (factor * value) * (factor * value); };
  return {channel(color.r), channel(color.g), channel(color.b), 1};
}

void ColourModel(Node& model, Color color) {
  Tint(model, kOutlineParts, CalcColor(color, EnterBanJiangTai::kOutline));
  Tint(model, kShadingParts, CalcColor(color, EnterBanJiangTai::kShading));
  Tint(model, kBaseParts, color);
}

// Saving

void EnterBanJiangTai::SaveTo(BanJiangTaiBasicSaveData& data) const {
  data.ItemColor = ItemColor;
  data.itemIndex = itemIndex;
  data.lastIndex = lastIndex;
}

void EnterBanJiangTai::LoadFrom(const BanJiangTaiBasicSaveData& data) {
  ItemColor = data.ItemColor;
  itemIndex = data.itemIndex;
  lastIndex = data.lastIndex;
  // Before InitAll has found taizi this does nothing, and InitAll's own ResetItem then shows the
  // loaded values.
  ResetItem();
}

// Setting up

void EnterBanJiangTai::InitAll() {
  Base::InitAll();
  taizi = node().Find("taizi");
  // Set before ResetItem, which replaces it only when a model has been chosen.
  vessel = StartVessel();
  initPos = node().LocalPosition();
  onTouchClick.Add(this, &EnterBanJiangTai::ClickFunc);
  ResetItem();
}

void EnterBanJiangTai::Init_DoneData() {
  Base::Init_DoneData();
  // Repeating this is harmless, as the looks are worked out afresh from lastIndex and ItemColor.
  ResetItem();
}

Ref<Vessel> EnterBanJiangTai::StartVessel() const {
  const Ref<Node> start = node().Find("StartVessel");
  return start ? start->Get<Vessel>() : nullptr;
}

// Null for a missing holder, an index outside its children, or a model without a usable "w";
// callers test for it.
Ref<Vessel> EnterBanJiangTai::TopOf(int index) const {
  if (!taizi || index < 0 || index >= taizi->ChildCount()) return nullptr;
  const Ref<Node> top = taizi->Child(index).Find("w");
  return top ? top->Get<Vessel>() : nullptr;
}

void EnterBanJiangTai::ShowOwnPicture(bool shown) {
  if (const Ref<SpriteRenderer> own = node().Get<SpriteRenderer>()) own->SetEnabled(shown);
  if (const Ref<Node> start = node().Find("own")) start->SetActive(shown);
}

void EnterBanJiangTai::ResetItem() {
  if (!taizi) return;
  // An index past the last model counts as not designed, just like -1: the podium's own picture
  // shows and the loop below hides every model.
  const bool designed = lastIndex >= 0 && lastIndex < taizi->ChildCount();
  ShowOwnPicture(!designed);
  if (const Ref<Vessel> start = StartVessel()) start->SetVesselCanUse(!designed);
  for (int i = 0; i < taizi->ChildCount(); ++i) {
    ShowModel(i, i == lastIndex);
    ColourModel(taizi->Child(i), ItemColor);
  }
  if (designed) vessel = TopOf(lastIndex);
}

// The colour argument counts only with a negative index; otherwise the models take ItemColor,
// which Choose has already set.
void EnterBanJiangTai::ResetItem(int index, Color colour) {
  if (!taizi) return;
  if (index < 0) {
    ItemColor = colour;
    for (int i = 0; i < taizi->ChildCount(); ++i) ColourModel(taizi->Child(i), ItemColor);
    return;
  }
  for (int i = 0; i < taizi->ChildCount(); ++i) {
    ShowModel(i, i == index);
    ColourModel(taizi->Child(i), ItemColor);
  }
  vessel = TopOf(index);
}

// Designing

void EnterBanJiangTai::ClickFunc() {
  // Both tests are needed: Open ends kBackDelay after showing the panel, which may stay up longer,
  // and canClick then blocks taps until OpenItem.
  if (!canClick || opening.IsRunning()) return;
  opening = StartRoutine(Open());
}

Task EnterBanJiangTai::Open() {
  float wait = 0;
  if (const Ref<BanShi> drawer = BanShi::Instance(); drawer && drawer->IsBanShiOpen()) {
    drawer->CloseBanShi(0.7f, 0.1f);
    // Only an open drawer delays the rise; closing the bag adds no wait.
    wait = kDrawerWait;
  }
  if (const Ref<BagBanShi> bag = BagBanShi::Instance(); bag && bag->IsBanShiOpen()) bag->CloseBanShi(0.7f, 0.1f);
  EnterUIMakeSearHorse::SomethingSwitch(false);
  canClick = false;
  co_await Seconds(wait);
  const Ref<Camera> main = Camera::Main();
  if (!main) {
    // Without a camera no panel opens and OpenItem will not be called, so the tap and the
    // switched-off interface are restored here.
    canClick = true;
    EnterUIMakeSearHorse::SomethingSwitch(true);
    co_return;
  }
  Node& cam = main->node();
  // Read before the camera moves, since the panel hands this height back to ComeDown.
  const float camInitY = cam.LocalPosition().y;
  // Both times come from the camera's height: from y 2 at speed 5, the podium's lift takes (12 -
  // 2) / 5 = 2 seconds and the camera's rise (20 - 2) / 5 = 3.6.
  lift = Tweens::LocalMove(node(), initPos + Vec3(0, kLift, 0), (kLiftTop - camInitY) / moveSpeed);
  camera = Tweens::LocalMove(cam, {node().Position().x, kSkyY, cam.LocalPosition().z}, (kSkyY - camInitY) / moveSpeed);
  co_await camera;
  const Ref<UI_BanJiangTaiPanel> panel =
      GameUI::ShowUI(UIPanelEnum::UI_BanJIngTaiPanel, Args(camInitY)).As<UI_BanJiangTaiPanel>();
  // A podium not yet designed has lastIndex -1, so the designer starts on model 0.
  if (panel) panel->Design(*this, std::max(lastIndex, 0), ItemColor);
  co_await Seconds(kBackDelay);
  // A lift still running would go on writing the position and undo the return to initPos.
  lift.Kill();
  node().SetLocalPosition(initPos);
}

// Leaves lastIndex alone, because OpenItem still needs to know the old model.
void EnterBanJiangTai::Choose(int index, Color colour) {
  ItemColor = colour;
  itemIndex = index;
}

void EnterBanJiangTai::ComeDown(float camInitY) {
  const Ref<Camera> main = Camera::Main();
  if (!main) return;
  Node& cam = main->node();
  // Stops any rise still under way, so that two tweens don't pull the camera in different
  // directions.
  camera.Kill();
  camera = Tweens::LocalMoveY(cam, camInitY, std::abs(cam.LocalPosition().y - camInitY) / kComeDownSpeed);
}

void EnterBanJiangTai::OpenItem() {
  ShowOwnPicture(false);
  canClick = true;
  EnterUIMakeSearHorse::SomethingSwitch(true);
  // On a first design lastIndex is -1, so even model 0 counts as a change and the things leave the
  // start vessel.
  const bool sameModel = itemIndex == lastIndex;
  if (vessel) {
    vessel->SetVesselCanUse(false);
    if (!sameModel) {
      // Must come before ResetItem, after which vessel is the new top and the old one can no
      // longer be reached through it.
      for (const Ref<Goods>& goods : vessel->GoodsInside()) {
        if (!goods) continue;
        goods->OutVessel(true);
        dragitems.push_back(goods);
      }
    }
  }
  if (const Ref<Vessel> start = StartVessel()) start->SetVesselCanUse(false);
  // Turns the chosen top on, also when the model is unchanged and its top was switched off just
  // above; the things let go below need it ready.
  ResetItem(itemIndex, ItemColor);
  if (const Ref<Node> parent = node().Parent()) {
    const GoData puff =
        SpawnManager::CreateObject_Temp(kChangeEffect, parent, node().Position() + Vec3(0, kEffectRaise, 0));
    if (puff.obj) puff.obj->SetLocalScale(Vec3(kEffectScale));
  }
  // Only the colour changed: the things never left the top and lastIndex is already right.
  if (sameModel) return;
  // What stood on the old top is let go where it is, so it lands on the new one. It is let go from its middle
  // rather than its feet: a sea horse stands sunk into a top, with its feet below the new top's reach.
  for (const Ref<Goods>& goods : std::exchange(dragitems, {})) {
    // The exchange has emptied dragitems before the first landing, so nothing is left over for the
    // next design.
    if (goods) goods->HitVessel(Middle(*goods));
  }
  // Comes last, as it ends the difference between the old and the new model.
  if (itemIndex >= 0) lastIndex = itemIndex;
}

// The top

void SeaHorse_TeShuVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Vec3 landing = HitSth::SortingGoods(this, GetEndPosInVessel(goods, dropPos), goods);
  // The sink is taken off after sorting has settled the landing point: a box 2 high stands 0.3 * 2
  // = 0.6 lower.
  if (goods.node().Get<SeaHorseToys>()) {
    if (const Ref<BoxCollider> box = goods.node().Get<BoxCollider>()) landing.y -= kHorseSink * box->size.y;
  }
  if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, landing, this);
}

}  // namespace tt
