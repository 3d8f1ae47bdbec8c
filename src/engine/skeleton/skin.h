#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace tt {

struct WeightedMesh;

/// A picture that a slot can show. Those of a SkeletonData are shared by all its skeletons: change a Copy.
struct Attachment {
  /// The sprite with its pivot on the joint of whichever slot shows it.
  static std::shared_ptr<Attachment> FromSprite(SpritePtr sprite, MaterialPtr material = nullptr);
  std::shared_ptr<Attachment> Copy() const { return std::make_shared<Attachment>(*this); }

  /// Shows another picture, stretched over the area of the present one. A mesh bends as before.
  void Repoint(SpritePtr picture);
  void Repoint(TexturePtr texture) { Repoint(Sprite::Create(std::move(texture))); }

  /// "skin/key" for one that was drawn in a skin; the sprite's name for one made from a sprite.
  std::string name;
  SpritePtr sprite;
  /// Empty for the skeleton's.
  MaterialPtr material;

  // Where a rigid picture lies in its bone's space.
  Vec2 offset{0};
  float rotation = 0;
  Vec2 scale{1};
  /// The bone that carries a rigid picture; -1 for its slot's.
  int bone = -1;
  /// Empty for a rigid picture.
  std::shared_ptr<const WeightedMesh> mesh;
};

using AttachmentPtr = std::shared_ptr<const Attachment>;

/// Attachments by slot and key: a garment, a hair style, or a whole look put together from those. Copies are cheap.
///
///   Skin look("Custom");
///   for (const std::string& part : parts) look.Add(skeleton.Data().GetSkin(part));
///   skeleton.SetSkin(look);
class Skin {
 public:
  struct Entry {
    int slot;
    std::string key;
    AttachmentPtr attachment;
  };

  explicit Skin(std::string name = {}) : name(std::move(name)) {}

  /// Takes over all that the other holds and hides. Where both have an attachment, the other's wins.
  void Add(const Skin& other);
  void Set(int slot, std::string_view key, AttachmentPtr attachment);
  void Remove(int slot, std::string_view key);
  /// Null when there is none.
  AttachmentPtr Find(int slot, std::string_view key) const;
  std::span<const Entry> Entries() const { return entries; }

  /// The slot stays empty whatever this skin, or one combined with it, holds for it: legs under a mermaid's tail.
  void Hide(int slot);
  bool Hides(int slot) const;

  /// Equal for two skins only if they hold the same.
  uint64_t Version() const { return version; }

  std::string name;

 private:
  void Changed();

  std::vector<Entry> entries;
  std::vector<int> hiddenSlots;
  uint64_t version = 0;
};

}  // namespace tt
