#pragma once
// The advertising service. No ad network is reachable, so it is our own, local one: after
// Initialize each placement becomes ready a short while later; Show covers the screen with a
// house video (a promotion card with a countdown and a skip button) and reports finished,
// skipped or failed to the callback; after a show the placement loads again. Scripts and tests
// can force readiness and the next result.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

class Ads {
 public:
  static constexpr std::string_view DEFAULT_PLACEMENT = "default";
  static constexpr std::string_view REWARDED_PLACEMENT = "rewardedVideo";
  // The house video's window, in front of every screen's windows.
  static constexpr int VIDEO_WINDOW_ID = 9000;

  // Starts the service; later calls are ignored, as a real service ignores a second start.
  static void Initialize(std::string_view gameId, bool testMode);
  static bool IsReady(std::string_view placement = DEFAULT_PLACEMENT);
  using ResultCallback = std::function<void(ShowResult)>;
  // Shows a video of the placement; one that is not ready fails at once.
  static void Show(std::string_view placement = DEFAULT_PLACEMENT, ResultCallback callback = nullptr);
  static bool IsShowing();

  // Settings: seconds from start (or from the end of a show) until a placement is ready, and
  // the length of the house video.
  static void SetReadyDelay(float seconds);
  static void SetVideoLength(float seconds);

  // The house video's texts: the promotion card, the countdown (followed by the seconds left)
  // and the skip button. The game supplies them in its languages; the source is asked in every
  // pass that draws the video, so the texts follow the system language. Without one they are
  // English. The views must outlive the run.
  struct VideoTexts {
    std::string_view card;
    std::string_view endsIn;
    std::string_view skip;
  };
  using VideoTextsSource = std::function<VideoTexts()>;
  static void SetVideoTexts(VideoTextsSource source);

  // For scripts and tests: a placement's readiness from now on, whatever the timers say, and
  // the result of the next video shown (it then ends at the next frame).
  static void ForceReady(std::string_view placement, bool ready);
  static void ForceNextResult(ShowResult result);

  struct ShowRequest {
    std::string placement;
    float time;
  };
  // Every Show asked for since the backend was installed, oldest first.
  static const std::vector<ShowRequest>& ShowsRequested();
  static std::string_view ResultName(ShowResult result);

  // Called by the engine: the video's clock every frame, its window in every GUI pass.
  static void Update();
  static void OnGuiPass();
  static void Reset();
  // Names what a video will draw (Coming.h), for a screen from which one is a tap away.
  static void NameComingPictures();
};

}  // namespace engine
