#include "game/shell/review.h"

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/shell/platform.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(HighPraiseBtn);
DEFINE_TYPE(InAppReview);

void HighPraiseBtn::Start() {
  // A heart that leads nowhere would only puzzle the child who taps it.
  if (!Platform::HasReviewPage()) return node().SetActive(false);
  if (const Ref<Button> button = node().Get<Button>()) {
    button->onClick.Add(this, Platform::OpenReviewPage);
  } else if (node().Get<Collider>()) {
    node().GetOrAdd<MyCollButton>().onClick.Add(this, Platform::OpenReviewPage);
  }
}

void InAppReview::Review() {
  isReviewed = true;
  const std::string_view error = Platform::RequestReview();
  Log::Info("{}", error.empty() ? "InAppReview Success" : error);
}

}  // namespace tt
