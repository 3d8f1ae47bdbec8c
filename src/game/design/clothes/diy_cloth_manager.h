#pragma once

// The garments that the player paints. Each is a record in "diy_cloth/RECORD" and a folder "diy_cloth/ID" of pictures:
// one per part of its model, named after the part ("qun.png"), its icon ("icon.png", the whole garment) and its folded
// look ("fold.png", the top third). The rest of the game names a garment by its floor name, "tuseyifu/MODEL_ID_",
// and asks this store for its pictures and for the skin that dresses a character in it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skin.h"
#include "game/core/dont_destory.h"
#include "game/maker/make_chara_dont_destroy.h"

namespace tt {

class SkeletonData;

class DIYClothManager : public Object, public IDiyClothes, public IClothesDesigns {
 public:
  /// She owns at most this many; the openers of the panel ask to give up the newest one first.
  static constexpr int kMaxGarments = 20;
  static constexpr std::string_view kSkinPrefix = "tuseyifu/";
  /// The model that stands in for a garment whose skin the skeleton lacks.
  static constexpr std::string_view kFallbackSkin = "tuseyifu/tuseyi1";
  static constexpr std::string_view kFolder = "diy_cloth", kRecordFile = "diy_cloth/RECORD";
  static constexpr std::string_view kIconFile = "icon.png", kFoldFile = "fold.png";

  /// The store, read from the data folder on first use, and again whenever another data folder is opened (tests). It
  /// answers for the skin builder (`MakeCharaDontDestroy::diyClothes`) and the panel's opener
  /// (`DontDestory::clothesDesigns`).
  static DIYClothManager& Instance();
  /// Reads RECORD again, forgetting what the store held, as at the start of a run. A garment whose pictures are
  /// missing is left out. A RECORD that cannot be read is set aside, and its second copy read in its place.
  void Load();

  /// Fewer than 20 garments, counting one whose pictures are still being written.
  bool CanDiy() override;
  /// A new garment of that skin ("tuseyifu/tuseyi1"), written to RECORD at once. Its pictures come afterwards, so it
  /// shows its model's plain look until `UpdateDic` finds them. Its id is never one handed out before, in this run or
  /// an earlier one, and its folder is a new one.
  DIYClothData Add(std::string_view skinName);
  /// Writes RECORD; false when the disk refused (the data folder tries again with the next change).
  bool Save();

  /// The record of a floor name; never absent. A name that cannot be read gives an empty record (no `SkinName`); a
  /// garment that is not hers is kept in memory, with the plain look unless its pictures are here.
  DIYClothData Get(std::string_view floorSkinName) override;
  /// The name is one of her own garments: only its id counts.
  bool HasDiyClothes(std::string_view floorSkinName) const override;
  /// The skin `source` (the skeleton's skin of the garment's model) with every picture swapped for the garment's own
  /// painted part, or for the part's plain default until it is painted. Made once and kept.
  std::optional<Skin> GetSkin(std::string_view floorSkinName, const SkeletonData& skeleton) override;

  /// Looks again at every garment whose pictures were missing. One that now has them lets go of whatever it had made
  /// from its plain look, so that its icon, folded look and skin are the painting's from now on.
  void UpdateDic();
  /// For the painter, after it has written a garment's pictures again: forget what was made from the old ones.
  void DropPictures(int clothesId);

  /// Deletes the garment with its folder, writes RECORD and sends `deleteDiyClothesCallBack` with its floor name, so
  /// that whoever wears or holds it lets it go. An id that is not hers does nothing.
  void DeleteOneDiyClothesFun(int clothesId);
  /// The same, for the newest (the highest id); nothing when she has none.
  void DeleteLastDiyClothesFun() override;
  /// Her garments, in the store's order: as loaded and added, a new one taking the place of the last one deleted.
  std::vector<DIYClothData> GetDiyClothes();
  /// The highest id of hers, or -1.
  int GetLastDiyClothesKey() const;
  /// The plain look's folder of a skin ("tuseyifu/tuseyi2" → ".../tuseyi2/").
  static std::string GetAdressPath(std::string_view skinName);
  /// The icon or the folded look ("icon.png", "fold.png") of a garment not painted yet.
  static SpritePtr PlainLook(std::string_view skinName, std::string_view file);

 private:
  struct Garment {
    DIYClothData data;
    /// Made on first request, from the painting when valid and from the plain look otherwise.
    std::optional<Skin> skin;
    SpritePtr icon, folder;
    std::vector<TexturePtr> texs;
  };

  /// Reads the store when this run's data folder has not been read yet: the racks, floor garments and wearers ask it
  /// through the lent pointers, which may come first after a restart.
  void Refresh();
  void Init(Garment& garment) const;
  void UpdateFun(Garment& garment) const;
  Garment* Find(int clothesId);
  const Garment* Find(int clothesId) const;
  Garment& Resolve(Garment& garment);
  static void ForgetPictures(Garment& garment);
  SpritePtr LookOf(const Garment& garment, std::string_view file) const;
  /// The picture of one part; null to keep the rig's own.
  TexturePtr PartTexture(const Garment& garment, std::string_view regionName) const;
  static std::optional<int> IdOf(std::string_view floorSkinName);

  std::vector<Garment> clothes;
  /// Garments of others, by their whole floor name; never written.
  std::vector<std::pair<std::string, Garment>> other_clothes;
  /// Where the last deleted garment stood in `clothes`: the next one added takes its place.
  std::optional<size_t> freedPlace;
  /// The highest id handed out or loaded, plus the one that loading adds.
  int idCounter = 0;
  /// The highest id ever handed out, written with RECORD so that a deleted garment's id is never given again.
  int lastIssued = 0;
  uint64_t epoch = 0;
};

}  // namespace tt
