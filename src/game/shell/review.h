#pragma once

#include "game/core/mono_singleton.h"

namespace tt {

/// Makes its node, a panel button or anything with a collider, open the store's review page.
class HighPraiseBtn : public Component {
 public:
  COMPONENT(HighPraiseBtn, Component)
  void Start() override;
};

/// Asks the store to show its own review dialog.
class InAppReview : public MonoSingleton<InAppReview> {
 public:
  COMPONENT(InAppReview, MonoSingleton)

  static void Review();

  /// Whether it has been asked for in this run, with success or not.
  static inline bool isReviewed = false;
};

}  // namespace tt
