/*
 * Stands in for services that are absent: ShowAds answers false before it returns, so its callers
 * can go on.
 */
#include "game/shell/platform.h"

namespace tt::Platform {

void StartServices() {}
void ShowAds(std::function<void(bool wasShown)> onClosed) { onClosed(false); }
float BannerHeight() { return 0; }
void LogEvent(std::string_view) {}
void OpenReviewPage() {}
std::string_view RequestReview() { return "Unavailable"; }
void ShareLog() {}

}  // namespace tt::Platform
