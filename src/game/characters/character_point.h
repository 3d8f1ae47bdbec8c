#pragma once

#include "game/core/entity/basic_entity.h"
#include "game/goods/interaction.h"
#include "game/goods/toward.h"

namespace tt {

class Character;
class Goods;
class IDrawer;

/// A row of the drawer from which characters can be fetched.
class ICharaBagBanContent {
 public:
  virtual ~ICharaBagBanContent() = default;
  /// By its CharacterPoint::NameKey; empty when it is not here.
  virtual Ref<Character> GetTarChara(std::string_view charaName) = 0;

 protected:
  static Ref<Character> FindAmong(const std::vector<Ref<Goods>>& items, std::string_view charaName);
};

struct CharaPointSaveData : BasicSaveData {
  RECORD(CharaPointSaveData, BasicSaveData, charaName, toward, interSaveData)
  std::string charaName;
  int toward = kFacingLeft;
  std::optional<InterSaveData> interSaveData;
};

/// The unseen mark that a character leaves when it goes home to the drawer. When the place is back, the mark fetches
/// the character to its spot and removes itself.
class CharacterPoint : public BasicEntity {
 public:
  COMPONENT(CharacterPoint, BasicEntity, charaName, sortingOrder, toward, interSaveData)
  SAVED_AS(CharaPoint, CharaPointSaveData)
  void SaveTo(CharaPointSaveData& data) const;
  void LoadFrom(const CharaPointSaveData& data);

  /// What a character of that node name is known by in the drawer: "c5" for "npc_c5".
  static std::string NameKey(std::string_view objectName);

  void InitAll() override;
  void SetData(Character& chara);
  void PullIntoScene(bool isInit);

 private:
  Ref<Character> FindIn(IDrawer& drawer) const;
  void Place(Character& chara, bool isInit);

  std::string charaName;
  int sortingOrder = 0;
  int toward = kFacingLeft;
  std::optional<InterSaveData> interSaveData;
};

}  // namespace tt
