#include "game/props/coral/coral_props.h"

#include "engine/core/random.h"
#include "game/goods/toward.h"

namespace tt {

DEFINE_TYPE(CCS_Cashier);
DEFINE_TYPE(CCS_ClickChangeSpineState);
DEFINE_TYPE(CCS_PosJi);

// The register

void CCS_Cashier::OnChildAdded(Goods& goods) {
  // Only a townsperson is offered the motions, and only she turns: whoever else stands here keeps her facing.
  if (!OfferMotions(goods)) return;
  if (IToward* toward = dynamic_cast<IToward*>(&goods)) toward->SwitchToward(kFacingLeft);
}

// The darting fish

void CCS_ClickChangeSpineState::Start() {
  Base::Start();
  initFishPos = node().LocalPosition();
}

void CCS_ClickChangeSpineState::HandleEvent(TrackEntry& entry) {
  Base::HandleEvent(entry);
  // Away, it takes no tap; it is tappable again once it is home.
  canClick = false;
  const float away = Random::Range(kAwayMinSeconds, kAwayMaxSeconds);
  dart.Kill();
  dart = Sequence(*this)
             .Append(Tweens::LocalMove(node(), initFishPos + kDart, kDartSeconds).SetEase(Ease::Linear))
             .AppendInterval(away)
             .Append(Tweens::LocalMove(node(), initFishPos, kDartSeconds).SetEase(Ease::Linear))
             .AppendCallback([this] { canClick = true; });
}

}  // namespace tt
