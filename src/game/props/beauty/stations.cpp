/*
 * Decides who may use the beauty shops' places and how they are posed there. The make-up seat sits
 * its user down both when she is set up in it and when she is added, and stands her up through a
 * removal handler. The trolley filters by size before it asks the ordinary vessel rules.
 */
#include "game/props/beauty/stations.h"

#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/goods/toward.h"
#include "game/maker/make_chara_data.h"
#include "game/props/pets.h"

namespace tt {

DEFINE_TYPE(Qob_HZTVessel);
DEFINE_TYPE(TevJingziVessel);
DEFINE_TYPE(TevWuTaiVessel);
DEFINE_TYPE(TevTuicheVessel);

// The make-up table seat

Qob_HZTVessel::Qob_HZTVessel() { interType = InterType::vessel_dresser; }

// She sits on the stool, as at any table with a bench, and stands before she is lifted off.
void Qob_HZTVessel::InitAll() {
  Base::InitAll();
  onChildRemoved_B.Add(this, [](Goods& goods) { SitOrStand(goods, false); });
}

void Qob_HZTVessel::OnCollect() {
  Base::OnCollect();
  // Pairs with the Add in InitAll; without it, another InitAll on the same seat would add the
  // handler twice.
  onChildRemoved_B.RemoveAll(this);
}

bool Qob_HZTVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  SitOrStand(goods, true);
  return true;
}

void Qob_HZTVessel::OnChildAdded(Goods& goods) {
  if (const Ref<IToward> sitter = Ref(goods).As<IToward>(); sitter && charaTowards != 0) {
    sitter->SwitchToward(charaTowards);
  }
  SitOrStand(goods, true);
  Base::OnChildAdded(goods);
}

// The trolley

bool TevTuicheVessel::IsTooSmall(Goods& goods) {
  if (goods.node().Get<Ho_Baby>() || goods.node().Get<Ho_Pet>()) return true;
  // A made character's size is in its data, not in a component of its own. Goods without such
  // data, and not a baby or a pet, give a null here and count as big enough.
  const Ref<IMakeChara> made = Ref(goods).As<IMakeChara>();
  return made && (made->CurMakeData.IsChild() || made->CurMakeData.IsBaby());
}

bool TevTuicheVessel::CanInVessel(Goods& goods) { return !IsTooSmall(goods) && Base::CanInVessel(goods); }

}  // namespace tt
