/*
 * Gives panels their common life cycle: set up once, made ready for each showing, popped in, slid
 * out and handed back to the spawn manager. Since a panel is reused, whatever hiding changes has
 * to be undone before the next showing. The two tweens also serve as the record of which movement
 * is still running.
 */
#include "game/shell/ui_base.h"

#include "engine/ui/canvas.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(UIBase);

namespace {

constexpr float kPopFromScale = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void UIBase::InitAll() {
  Base::InitAll();
  saveEntity().canBeSaved = false;
  if (!panelTf) panelTf = node().FindDeep("panel");
  // Taken before OnShow first shrinks the panel, since this is the scale that the pop ends on.
  if (panelTf) panelDefScale = panelTf->LocalScale();
}

void UIBase::InitCycle() {
  Base::InitCycle();
  SetLocalScale(Vec3(1));
  // Undoes the silence that OnHide put on the buttons.
  node().GetOrAdd<CanvasGroup>().interactable = true;
  // Still sliding only if something else parked it on the way out; that slide must not end this showing.
  if (panelMoveYTween) {
    panelMoveYTween.Kill();
    panelTf->SetLocalPosition(Vec3(0));
  }
}

void UIBase::OnShow(const Args&) {
  if (!panelTf) return;
  panelScaleTween.Kill();
  panelTf->SetLocalScale(Vec3(kPopFromScale));
  panelScaleTween = Tweens::Scale(*panelTf, panelDefScale, kPopSeconds).SetEase(Ease::OutBack);
}

void UIBase::OnHide() {
  // With no moving part there is nothing to slide, so the panel goes at once.
  if (!panelTf) return Hide();
  // A second call during the slide must not start it anew.
  if (panelMoveYTween) return;
  node().GetOrAdd<CanvasGroup>().interactable = false;
  panelMoveYTween = Tweens::LocalMoveY(*panelTf, -GameUI::uiCanvas().PixelSize().y, kSlideSeconds);
  panelMoveYTween.OnComplete(this, [this] {
    // Put back before the panel is handed over, so that the next showing does not begin below the
    // screen.
    panelTf->SetLocalPosition(Vec3(0));
    Hide();
  });
}

void UIBase::Hide() {
  // Hide can be reached again after the panel has gone; it must be given back just once.
  if (IsLive()) SpawnManager::MyDestory(Ref<IEntityBase>(this), false);
}

void UIBase::Close() { GameUI::HideUI(this); }

}  // namespace tt
