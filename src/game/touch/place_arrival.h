#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

/// What arriving in a place asks of the services above it. Whoever provides them sets `MyGlobal::arrival.services`.
class IArrivalServices {
 public:
  virtual ~IArrivalServices() = default;
  virtual void SetBannerShown(bool shown) = 0;
  /// False during the tutorial, and once a review has been asked for in this run.
  virtual bool MayAskForReview() = 0;
  virtual void Review() = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void StartTime(const std::string& eventName) = 0;
  virtual void EndTime(const std::string& eventName) = 0;
};

/// The chores of arriving in a place: its music, the banner, the store-review prompt and the visit counts.
class PlaceArrival {
 public:
  void DoneLoading(RoomNameType place) const;

  Ref<IArrivalServices> services;

 private:
  void AskForReview() const;
  void CountVisit(RoomNameType left, RoomNameType entered) const;
};

}  // namespace tt
