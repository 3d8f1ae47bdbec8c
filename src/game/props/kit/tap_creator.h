#pragma once

// A prop that makes a goods at a tap.

#include <string>

#include "game/core/enums/sound_type.h"
#include "game/props/kit/random_ids.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class ParticleSystem;
class Skeleton;

/// A prop that makes goods of `BsetID` at a tap, by `ParentTRS`. A tap that counts is heard (`sound`), counted
/// (`FirebasName`) and bursts `par`; each goods made is announced first, and brings the book's `FurniturePiece`. When
/// and how the goods comes, and what the tap plays, is the prop's own.
class TapCreatorButton : public MyCollButton, public ITapCreator {
 public:
  COMPONENT(TapCreatorButton, MyCollButton, BsetID, ParentTRS, par, FirebasName, sound, FurniturePiece,
            skeletonAnimation)

  void InitAll() override;
  Event<>& CreateSth() override { return onCreateSth; }
  void SetMadeId(int baseId) override { BsetID = baseId; }

  int BsetID = 0;
  Ref<Node> ParentTRS;
  Ref<ParticleSystem> par;
  Event<> onCreateSth;
  /// The analytics event of a tap; none when empty.
  std::string FirebasName;
  SoundType sound{};
  /// The piece of the book that making a goods brings; none when empty.
  std::string FurniturePiece;
  /// Its own skeleton unless set.
  Ref<Skeleton> skeletonAnimation;

 protected:
  /// The sound and the count of a tap that counts.
  void AnnounceTap();
  /// Shows and plays `par`; false when there is none.
  bool BurstParticles();
  /// Just before a goods is made by a tap.
  void Making();
};

}  // namespace tt
