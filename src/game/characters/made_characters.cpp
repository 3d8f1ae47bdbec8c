/*
 * Brings the characters of a place into line with the saved list of looks, matching them by
 * charaName. Sync dresses those present and creates the missing ones; RemoveChara later clears out
 * made characters whose name has left the list. Both compare that list with the place's
 * `allChara`, so a look has to keep its name for its character to be found again.
 */
#include "game/characters/made_characters.h"

#include <algorithm>

#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/touch/my_global.h"

namespace tt::MadeCharacters {
namespace {

constexpr int kAdultId = 1051, kBabyId = 1052, kChildId = 1053;
/// The maker names a look "MakeCharacter_" and its slot; "MakeChara_" is the older form.
constexpr std::string_view kMadePrefix = "MakeChara";
constexpr float kRemovalSeconds = 0.02f;

std::vector<CharaLook>& Listed() { return SaveManager::DataInfo().makedChraList; }

// The result points into the wearer's own look, so it must not be kept beyond the wearer or a
// change of its name. Goods without a look give an empty name.
std::string_view LookName(const Ref<Goods>& goods) {
  const Ref<IMakeChara> wearer = goods.As<IMakeChara>();
  return wearer ? std::string_view(wearer->CurMakeData.charaName) : std::string_view();
}

Ref<Goods> FindInPlace(std::string_view charaName) {
  for (const Ref<Goods>& goods : MyGlobal::Instance().allChara) {
    // The type is checked first because LookName is empty for goods without a look, and an empty
    // charaName would match them.
    if (goods.Is<IMakeChara>() && LookName(goods) == charaName) return goods;
  }
  return {};
}

bool WasDeleted(const Ref<Goods>& goods) {
  const std::string_view name = LookName(goods);
  // "MakeCharacter_3" also begins with "MakeChara", so one prefix covers both forms. A name
  // without it is never taken for a deleted one.
  return name.starts_with(kMadePrefix) && std::ranges::count(Listed(), name, &CharaLook::charaName) == 0;
}

int KindOf(const CharaLook& look) {
  const std::string figure = look.SkinDict.GetOr(ClothesPartType::figure);
  // An empty or unknown figure falls through to an adult.
  return figure == Figure::kChild ? kChildId : figure == Figure::kBaby ? kBabyId : kAdultId;
}

void Redress(IMakeChara& wearer, const CharaLook& look) {
  wearer.CurMakeData.SetData(look);
  MakeCharaDontDestroy::InitSkin(wearer.CurMakeData);
  wearer.RenewAccessories();
}

}  // namespace

std::vector<Ref<Goods>> Sync() {
  std::vector<Ref<Goods>> arrivals, created;
  for (CharaLook& look : Listed()) {
    // Cleared as it is read, so that one edit is reported by a single Sync.
    const bool wasEdited = std::exchange(look.isModifi, false);
    if (const Ref<Goods> known = FindInPlace(look.charaName)) {
      Redress(*known.As<IMakeChara>(), look);
      if (wasEdited) arrivals.push_back(known);
    } else if (const Ref<Goods> fresh = CreatRealCharaFromMakeCharaData(look)) {
      created.push_back(fresh);
    }
  }
  arrivals.insert(arrivals.end(), created.begin(), created.end());
  for (const Ref<Goods>& goods : arrivals) {
    goods->OutVessel(true);
    goods->node().SetParent(MyGlobal::activeRoom_Tf());
  }
  return arrivals;
}

Task RemoveChara() {
  // A copy, because removals and whatever happens during the waits can change `allChara` while the
  // loop runs. For the same reason each one is looked up again before it is thrown away.
  const std::vector<Ref<Goods>> everybody = MyGlobal::Instance().allChara;
  for (const Ref<Goods>& goods : everybody) {
    // One who was held by another has gone with that one.
    if (!WasDeleted(goods) || std::ranges::count(MyGlobal::Instance().allChara, goods) == 0) continue;
    goods->OutVessel(true);
    goods->InTrash();
    co_await Seconds(kRemovalSeconds);
  }
  SpawnManager::CleanPool();
}

Ref<Goods> CreatRealCharaFromMakeCharaData(const CharaLook& look) {
  // Before it is finished, so that it is never seen with another look.
  const auto giveLook = [&look](IEntityBase& entity) {
    // A cast to a reference throws std::bad_cast on failure, so each kind that KindOf can give
    // needs both of these interfaces.
    dynamic_cast<IMakeChara&>(entity).CurMakeData.SetData(look);
    dynamic_cast<IInBagBanStuff&>(entity).stuffData().belongTitle = BagBanTitleType::make;
  };
  const Ref<Goods> goods =
      SpawnManager::CreateObject(KindOf(look), {}, {}, {}, {.beforeDoneData = giveLook}).Get<Goods>();
  if (!goods) return {};
  goods.As<IMakeChara>()->RenewAccessories();
  goods->node().SetName(look.charaName);
  return goods;
}

}  // namespace tt::MadeCharacters
