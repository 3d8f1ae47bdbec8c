/*
 * Holds a character's place in a scene while the character is back in the drawer. SetData notes
 * its name key, sorting order, facing and interaction data, and the save methods carry the same
 * fields. Either of two scene events then runs PullIntoScene, which searches the drawer's tabs for
 * the key, places the character and destroys the mark.
 */
#include "game/characters/character_point.h"

#include "engine/core/text.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/return_goods_point.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(CharaPointSaveData);
DEFINE_TYPE(CharacterPoint);

Ref<Character> ICharaBagBanContent::FindAmong(const std::vector<Ref<Goods>>& items, std::string_view charaName) {
  for (const Ref<Goods>& item : items) {
    const Ref<Character> chara = item.As<Character>();
    // Compares keys, not node names, so charaName must already have been through NameKey. The
    // first match wins.
    if (chara && CharacterPoint::NameKey(chara->node().Name()) == charaName) return chara;
  }
  return {};
}

std::string CharacterPoint::NameKey(std::string_view objectName) {
  const std::vector<std::string_view> pieces = Split(objectName, '_');
  // "npc_c5_2" gives "c5", while a name that starts with MakeCharacter stays whole, underscores
  // included.
  const bool isWhole = objectName.starts_with("MakeCharacter") || pieces.size() < 2;
  return std::string(isWhole ? objectName : pieces[1]);
}

void CharacterPoint::SaveTo(CharaPointSaveData& data) const {
  data.charaName = charaName;
  data.order = sortingOrder;
  data.toward = toward;
  data.interSaveData = interSaveData;
}

void CharacterPoint::LoadFrom(const CharaPointSaveData& data) {
  charaName = data.charaName;
  sortingOrder = data.order;
  toward = data.toward;
  interSaveData = data.interSaveData;
}

void CharacterPoint::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::InitReturnScene, this, [this] { PullIntoScene(true); });
  EventManager::Register(EventID::saveDataDone_pullBackScene, this, [this] { PullIntoScene(false); });
}

void CharacterPoint::SetData(Character& chara) {
  charaName = NameKey(chara.node().Name());
  StandIn(*this, chara);
  sortingOrder = chara.ThisSortingOrder();
  toward = chara.GetNowToward();
  interSaveData = chara.GetInterSaveData();
}

void CharacterPoint::PullIntoScene(bool isInit) {
  if (!IsLive() || charaName.empty()) return;
  if (const Ref<IDrawer> drawer = IDrawer::Main()) {
    if (const Ref<Character> chara = FindIn(*drawer)) {
      Place(*chara, isInit);
    } else {
      Log::Warning("{} 在板式找不到", charaName);
    }
  }
  // Reached even when there is no drawer or the character was not found, so a mark gets a single
  // try.
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
}

Ref<Character> CharacterPoint::FindIn(IDrawer& drawer) const {
  for (const IDrawer::Tab& tab : drawer.Tabs()) {
    const Ref<ICharaBagBanContent> row = tab.content.As<ICharaBagBanContent>();
    if (const Ref<Character> chara = row ? row->GetTarChara(charaName) : nullptr) return chara;
  }
  return {};
}

void CharacterPoint::Place(Character& chara, bool isInit) {
  FetchTo(*this, chara, sortingOrder);
  if (const Ref<Vessel> vessel = node().GetAbove<Vessel>()) {
    // Only the pull after a save may use BackScene. On the initial pull even such a vessel takes
    // the character through InitInVessel, and HitVessel is the fallback when that refuses.
    const Ref<IVessel_GoodsBackBan> expecting = isInit ? nullptr : vessel.As<IVessel_GoodsBackBan>();
    if (expecting) {
      expecting->BackScene(chara);
    } else if (!vessel->InitInVessel(chara)) {
      chara.HitVessel();
    }
  }
  // Set last, so that the recorded facing and interaction hold whatever the vessel did while
  // taking the character in.
  chara.SwitchToward(toward);
  chara.SetInterSaveData(interSaveData);
}

}  // namespace tt
