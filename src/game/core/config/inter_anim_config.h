#pragma once

#include <cstdint>
#include <optional>

#include "game/core/config/config_manager.h"
#include "game/core/enums/inter_type.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

/// The bone that a held item follows during a motion.
struct IAFollowBoneData {
  FIELDS(boneName, isFollowRotation, isFollowLocalScale)
  std::string boneName;
  bool isFollowRotation = false;
  bool isFollowLocalScale = false;
};

/// A slot of the character that is switched off during a motion.
struct OffVesselData {
  FIELDS(vesselType, vesselCtrlNum)
  _MyNewTitleEnum vesselType{};
  /// 0 keeps what is in it but makes that untouchable; 1 puts it down; any other number leaves it alone.
  int8_t vesselCtrlNum = 0;
};

/// One motion that the interaction panel offers.
struct IAMotionData {
  FIELDS(animName, sprName, followBoneData, soundType, isLoop, mixDuration, whichHand, towards, handRotateZ,
         offVesselDataList)
  std::string animName, sprName;
  std::optional<IAFollowBoneData> followBoneData;
  SoundType soundType{};
  bool isLoop = false;
  std::optional<float> mixDuration;
  int whichHand = 0;
  int towards = 0;
  /// The held item's angle; 0 leaves it as it is.
  float handRotateZ = 0;
  std::vector<OffVesselData> offVesselDataList;
};

/// The motions of one kind of interaction.
struct InterAnimConfigModel : IConfigModel {
  RECORD(InterAnimConfigModel, IConfigModel, interType, banTitleType, banTitleSprName, motionData)
  InterType interType{};
  InterBanTitleType banTitleType{};
  /// Empty keeps the tab's own picture.
  std::string banTitleSprName;
  std::vector<IAMotionData> motionData;
};

}  // namespace tt
