#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "game/characters/character_make_data.h"
#include "game/maker/hair_colors.h"

namespace tt {

class Node;
class Skeleton;
class SpriteRenderer;

/// Keeps a skeleton dressed as a CharacterMakeData says: every edit changes both. A piece that the game lacks is
/// skipped with a warning, and the rest is still put on.
class CharacterMakeDataBinder {
 public:
  static constexpr int kNailPictures = 4;

  /// The record must outlive the binder. `id` says whose painted make-up and nails to show.
  CharacterMakeDataBinder(Skeleton& anim, CharacterMakeData& dataSource, int id);

  // Where the pictures that the player paints are kept in the data folder.
  static std::string MakeupFile(int id, std::string_view attachmentName);
  /// `number` counts from 1.
  static std::string NailFile(int id, int number);
  /// A painted picture over the plain one that it stands for, at the same scale and about the same middle: one that
  /// is larger reaches past it on every side, as brushed powder does.
  static SpritePtr PaintedSprite(const Sprite& plain, TexturePtr painted);

  /// Dresses the skeleton afresh.
  void Update();
  void SetData(CharacterMakeData& source);

  /// An empty name takes the part off. Gives back what the new skin displaced.
  CharacterMakeData::Parts ChangeSkin(CharacterPartType part, const std::string& skinName);
  void ChangeEye(int shapeId, int colorId);
  void ChangeHair(const std::string& frontHair, const std::string& backHair);
  /// An empty name takes it off. Without `updateData`, only the skeleton changes.
  void ChangeAtt(CharacterPartType cate, const std::string& name, bool updateData);

  // These do not dress it afresh.
  void ChangeSkinColor(Color color);
  void SetHairColor(Color colorTop, Color colorBottom);
  void SetBeardColor(Color color);
  void UpdateNails();

  bool HasHeadMask() const { return data->Wears(CharacterPartType::HeadMask); }

 private:
  const Skin* FindSkin(std::string_view name) const;
  /// The skin that shows for that entry of the record; empty for none.
  std::string ShownSkin(CharacterPartType part) const;
  Skin UpdateSkin();
  void UpdateMakeup(Skin& skin);
  AttachmentPtr Painted(const Attachment& plain);
  void UpdateAtts();
  void ChangeHairColor(Skin& skin);
  void ChangeBeardColor(Skin& skin);
  SpriteRenderer& HeadWear() const;

  Ref<Skeleton> anim;
  /// The skeleton's child "toushi", if it has one. Hats hang there, and not in their slot, to be drawn over strands.
  Ref<Node> toushiFollower;
  CharacterMakeData* data;
  int id;
  HairCache hairCache;
  /// The painted pictures in use, by file.
  std::map<std::string, TexturePtr> cachedTex;
};

}  // namespace tt
