/*
 * Steps a gift box through closed, opening and open, then drops the drawn gift into the active
 * place. OnShow starts a 2 s timer, and the timer or a tap calls OpenGift, which plays "dian". The
 * "kai" event draws and reveals the gift, and the end of "dian" starts a second 2 s timer that
 * hides the panel. Hiding, by that timer or by a tap, leads to OnHide, which creates the gift.
 * isClose tells the opening call of OpenGift from the closing one, and GiftID carries the draw
 * from the event to the drop.
 */
#include "game/menus/gift_panel.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UI_GiftHG2);

namespace {

/// The first gift's id; the others follow in the order of the pictures.
constexpr int kFirstGiftId = 17046;
constexpr float kAutoStepSeconds = 2;
constexpr float kRevealSeconds = 0.5f;
/// Without markers in the place, a gift lands this far either side of the picture, and this far below it.
constexpr float kNearPictureX = 2.5f, kBelowPicture = 3;

}  // namespace

// With markers at x 2 and 6, a randomUnit of 0.25 gives x = 3. Unless both are there, a picture at
// x 0 gives -2.5 + 5 * 0.25 = -1.25. xMin alone still sets the height, though not the x.
Vec2 GiftLandingPoint(std::optional<Vec2> xMin, std::optional<Vec2> xMax, Vec2 picture, float randomUnit) {
  const float x = xMin && xMax ? xMin->x + (xMax->x - xMin->x) * randomUnit
                               : picture.x - kNearPictureX + 2 * kNearPictureX * randomUnit;
  const float y = xMin ? xMin->y : picture.y - kBelowPicture;
  return {x, y};
}

void UI_GiftHG2::InitAll() {
  Base::InitAll();
  skeletonGraphic = node().GetBelow<Skeleton>(Search::All);
  Images = FindChild(node(), "Image");
  closeBtn = FindChild<Button>(node(), "closeBtn");
  if (Images) Images->SetLocalScale(Vec3(0));
  if (skeletonGraphic) {
    skeletonGraphic->onEvent.Add(this, &UI_GiftHG2::AnimationState_Event);
    skeletonGraphic->onComplete.Add(this, &UI_GiftHG2::AnimationState_Complete);
  }
  if (closeBtn) closeBtn->onClick.Add(this, &UI_GiftHG2::OpenGift);
}

void UI_GiftHG2::OnShow(const Args& args) {
  Base::OnShow(args);
  if (skeletonGraphic) skeletonGraphic->Loop("moren");
  isClose = false;
  if (closeBtn) closeBtn->interactable = true;
  timer.Kill();
  timer = Tweens::After(*this, kAutoStepSeconds, [this] { OpenGift(); });
  reveal.Kill();
  if (Images) Images->SetLocalScale(Vec3(0));
}

void UI_GiftHG2::OpenGift() {
  // Locked here because isClose is already set while the box opens, so a tap then would hide the
  // panel early; AnimationState_Complete unlocks it.
  if (closeBtn) closeBtn->interactable = false;
  if (isClose) {
    GameUI::HideUI(UIPanelEnum::UI_GiftHG2);
    return;
  }
  timer.Kill();
  isClose = true;
  if (skeletonGraphic) skeletonGraphic->Play("dian");
}

void UI_GiftHG2::AnimationState_Event(TrackEntry& /*track*/, const SkeletonEvent& event) {
  if (event.name != "kai" || sprites.empty()) return;
  // The draw is both the index of the picture and the offset of the goods id: 2 shows sprites[2]
  // and later creates 17048. The pictures must therefore stay in the order of the ids.
  GiftID = Random::Range(0, static_cast<int>(sprites.size()));
  if (Images) {
    // The picture keeps the size of its frame in the panel, fitted without stretching.
    if (const Ref<Image> image = Images->Get<Image>()) image->sprite = sprites[GiftID];
    reveal = Tweens::Scale(*Images, 1, kRevealSeconds);
  }
}

void UI_GiftHG2::AnimationState_Complete(TrackEntry& track) {
  // The idle loops report here too; only the end of the opening may unlock the button and start
  // the closing timer.
  if (track.Name() != "dian") return;
  if (closeBtn) closeBtn->interactable = true;
  timer.Kill();
  timer = Tweens::After(*this, kAutoStepSeconds, [] { GameUI::HideUI(UIPanelEnum::UI_GiftHG2); });
  if (skeletonGraphic) skeletonGraphic->Loop("moren2");
}

void UI_GiftHG2::OnHide() {
  timer.Kill();
  DropGift();
  Base::OnHide();
}

void UI_GiftHG2::DropGift() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  // Without an active place there is nowhere to put the gift, so none is created.
  if (!place) return;
  const auto markerAt = [&place](std::string_view name) -> std::optional<Vec2> {
    const Ref<Node> marker = place->FindDeep(name);
    return marker ? std::optional<Vec2>(Vec2(marker->Position())) : std::nullopt;
  };
  const Vec2 picture = Images ? Vec2(Images->Position()) : Vec2(0);
  const Vec2 at = GiftLandingPoint(markerAt("giftposXmin"), markerAt("giftposXmax"), picture, Random::Unit());
  const GoData gift = SpawnManager::CreateObject(kFirstGiftId + GiftID, place, Vec3(at, 0));
  if (const Ref<Goods> goods = gift.Get<Goods>()) goods->HitVessel();
  if (const Ref<IGiftGame> game = place->GetBelow<IGiftGame>()) game->SetVessel();
}

}  // namespace tt
