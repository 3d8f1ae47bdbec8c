#pragma once

#include <functional>
#include <string_view>

/// All that the shell asks of the services round the game: advertising, analytics, the store and the logs.
namespace tt::Platform {

/// Once, at boot: consent, then analytics, then the first advertisement's preload.
void StartServices();
/// Calls `onClosed` exactly once, with whether an advertisement was shown; at once when there is none.
void ShowAds(std::function<void(bool wasShown)> onClosed);
/// In screen pixels; zero while no banner is up.
float BannerHeight();
void LogEvent(std::string_view eventName);
void OpenReviewPage();
/// Whether there is a review page to open: only when the settings name one.
bool HasReviewPage();
/// Asks for the store's own review dialog. Gives the name of the error, or the empty text.
std::string_view RequestReview();
void ShareLog();

}  // namespace tt::Platform
