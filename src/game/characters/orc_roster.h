#pragma once

#include <array>
#include <vector>

#include "game/characters/character_data.h"
#include "game/core/mono_singleton.h"

namespace tt {

class Orc;

/// The actors of the player's characters, one for each id and never two. An actor is made when it is first needed. From
/// then on it is saved with the travellers, together with all that it holds and wears, and waits backstage whenever its
/// character is not in the active place.
class OrcRoster : public MonoSingleton<OrcRoster> {
 public:
  COMPONENT(OrcRoster, MonoSingleton, backstage)

  /// The template "chara_1" has this id plus 1, and so on.
  static constexpr int kBaseId = 1490;

  /// Wherever it is: in the place, in a drawer or backstage. Empty when it has not been made.
  static Ref<Orc> GetOrc(int id);
  /// Makes it backstage if need be. Empty, with an error, only if it has no template.
  static Ref<Orc> GetOrSpawn(int id);
  /// Those who are in the active place and not in a drawer, by id.
  static std::vector<Ref<Orc>> InPlace();

  void OnCreate() override;

 private:
  friend class Orc;

  /// False when another has its id.
  bool Enrol(Orc& orc);
  void ForEach(void (Orc::*step)());

  std::array<Ref<Orc>, CharacterData::kCount> orcs;
  /// An inactive child.
  Ref<Node> backstage;
};

}  // namespace tt
