// The local advertising service behind engine::Ads: timers for readiness, the house video as
// a full-screen window, and the overrides that scripts and tests use.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/Ads.h"
#include "engine/Coming.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "gui/Gui.h"

namespace engine {

namespace {

constexpr float DEFAULT_READY_DELAY = 1.5f;
constexpr float DEFAULT_VIDEO_LENGTH = 5.0f;
constexpr Ads::VideoTexts ENGLISH_TEXTS = {"Vortello\n\nSpin the bottle, pick dare or truth, and laugh together.",
                                           "Video ends in ", "Skip"};

// Readiness of one placement. An unset `forced` leaves the decision to the timer; a set one, true
// or false, overrides it in IsReady.
struct Placement {
  float readyAt = 0.0f;
  std::optional<bool> forced;
};

// The video on screen. It keeps its own copy of the placement name, since the caller's view may
// not outlive the Show call.
struct Showing {
  std::string placement;
  float startedAt = 0.0f;
  long startedFrame = 0;
  Ads::ResultCallback callback;
};

struct Service {
  bool initialized = false;
  float readyDelay = DEFAULT_READY_DELAY;
  float videoLength = DEFAULT_VIDEO_LENGTH;
  std::map<std::string, Placement, std::less<>> placements;
  std::optional<Showing> showing;
  std::optional<ShowResult> nextResult;
  std::vector<Ads::ShowRequest> requests;
  Ads::VideoTextsSource texts;
};

Service& TheService() {
  static Service service;
  return service;
}

// Adds an unknown name on first use, with a `readyAt` of 0, which imposes no wait once the service
// is initialized. The reference stays valid while others are added, because map nodes do not move.
Placement& PlacementOf(std::string_view name) {
  auto& placements = TheService().placements;
  auto it = placements.find(name);
  if (it == placements.end()) it = placements.emplace(std::string(name), Placement{}).first;
  return it->second;
}

// Needs a video in `showing`. The record is moved out and `showing` cleared before the callback
// runs, so the callback already sees IsShowing as false and may call Show itself.
void Finish(ShowResult result) {
  Service& service = TheService();
  Showing done = std::move(*service.showing);
  service.showing.reset();
  // The placement loads its next video.
  PlacementOf(done.placement).readyAt = Time::Now() + service.readyDelay;
  if (done.callback) done.callback(result);
}

gui::Style VideoStyle(const char* background, gui::Anchor alignment, int fontSize, gui::Color text) {
  gui::Style style;
  if (*background) style.normal.background = Resources::LoadTexture(background);
  // Copied after the background is loaded, so all three states draw the same picture.
  style.hover = style.active = style.normal;
  style.normal.textColor = style.hover.textColor = style.active.textColor = text;
  style.alignment = alignment;
  style.fontSize = fontSize;
  style.wordWrap = true;
  style.border = {24, 24, 24, 24};
  style.padding = {24, 24, 24, 24};
  return style;
}

// Where the video's card, countdown and Skip go on the screen.
struct VideoRects {
  gui::Rect card, endsIn, skip;
};

VideoRects VideoLayout() {
  auto w = static_cast<float>(Screen::Width());
  auto h = static_cast<float>(Screen::Height());
  // Upright, one column: the card, the countdown, then Skip under the thumb.
  // The screens' portrait rule (a screen taller than wide), which the engine cannot include.
  bool portrait = Screen::Height() > Screen::Width();
  VideoRects r;
  r.card = portrait ? gui::Rect{w * 0.05f, h * 0.12f, w * 0.9f, h * 0.56f}
                    : gui::Rect{w * 0.15f, h * 0.15f, w * 0.7f, h * 0.6f};
  r.endsIn = portrait ? gui::Rect{w * 0.05f, h * 0.7f, w * 0.9f, h * 0.08f}
                      : gui::Rect{w * 0.15f, h * 0.78f, w * 0.3f, h * 0.1f};
  r.skip = portrait ? gui::Rect{w * 0.25f, h * 0.82f, w * 0.5f, h * 0.09f}
                    : gui::Rect{w * 0.65f, h * 0.78f, w * 0.2f, h * 0.1f};
  // On a touch screen Skip at least 48 tall, as a thumb needs.
  if (float thumb = 48.0f * Screen::TouchDensity(); r.skip.height < thumb) {
    // Grows equally up and down, keeping the centre: sideways at height 360 and density 1, a
    // height of 36 becomes 48 and y moves from 280.8 to 274.8.
    r.skip.y -= 0.5f * (thumb - r.skip.height);
    r.skip.height = thumb;
  }
  return r;
}

// Content of the video window. It dereferences `showing`, so it relies on OnGuiPass opening the
// window only while a video is up.
void DrawVideo(int) {
  Service& service = TheService();
  auto w = static_cast<float>(Screen::Width());
  auto h = static_cast<float>(Screen::Height());
  // Rounded up, so 0 appears only once the time is over: with a length of 5 and 1.2 seconds gone,
  // the 3.8 left shows as 4.
  int remaining =
      std::max(0, static_cast<int>(std::ceil(service.videoLength - (Time::Now() - service.showing->startedAt))));
  const gui::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  // By the shorter side: a phone held upright draws the texts as large as held sideways.
  int big = std::max(16, static_cast<int>(std::min(w, h) * 0.06f));
  // In the group's language, as every other text.
  const Ads::VideoTexts texts = service.texts ? service.texts() : ENGLISH_TEXTS;
  bool portrait = Screen::Height() > Screen::Width();
  auto [card, endsIn, skip] = VideoLayout();
  // On a touch screen no text under 16 CSS pixels.
  int small = std::max(big * 2 / 3, static_cast<int>(std::ceil(16.0f * Screen::TouchDensity())));
  gui::Box(card, texts.card, VideoStyle("Ads/card", gui::Anchor::MiddleCenter, big, white));
  gui::Label(endsIn, std::string(texts.endsIn) + std::to_string(remaining),
             VideoStyle("", portrait ? gui::Anchor::MiddleCenter : gui::Anchor::MiddleLeft, small, white));
  // Finish clears `showing`, so nothing after this call may read it; later passes of the frame
  // then open no window.
  if (gui::Button(skip, texts.skip, VideoStyle("Ads/skip", gui::Anchor::MiddleCenter, small, white))) {
    Finish(ShowResult::Skipped);
  }
}

}  // namespace

// Both arguments go unused, readiness being a matter of timers. A repeated call returns early, so
// it cannot push the first waits back. Called at time 10 with a delay of 1.5, it makes both
// placements ready from 11.5.
void Ads::Initialize(std::string_view, bool) {
  Service& service = TheService();
  if (service.initialized) return;
  service.initialized = true;
  for (std::string_view name : {DEFAULT_PLACEMENT, REWARDED_PLACEMENT}) {
    PlacementOf(name).readyAt = Time::Now() + service.readyDelay;
  }
}

bool Ads::IsReady(std::string_view placement) {
  Service& service = TheService();
  Placement& p = PlacementOf(placement);
  // The override comes first, so it holds even before Initialize and during a video.
  if (p.forced) return *p.forced;
  if (!service.initialized || service.showing) return false;
  return Time::Now() >= p.readyAt;
}

// Refused requests are recorded too. A refusal calls back before Show returns; an accepted request
// calls back later, from Finish.
void Ads::Show(std::string_view placement, ResultCallback callback) {
  Service& service = TheService();
  service.requests.push_back({std::string(placement), Time::Now()});
  // `showing` is tested here as well because a forced placement reports ready even during a video.
  if (service.showing || !IsReady(placement)) {
    if (callback) callback(ShowResult::Failed);
    return;
  }
  service.showing = Showing{std::string(placement), Time::Now(), Time::FrameCount(), std::move(callback)};
}

bool Ads::IsShowing() { return TheService().showing.has_value(); }

// Applies to waits started afterwards; a `readyAt` already set keeps its value.
void Ads::SetReadyDelay(float seconds) { TheService().readyDelay = seconds; }

// Read afresh on every use, so it also changes a video in progress.
void Ads::SetVideoLength(float seconds) { TheService().videoLength = seconds; }

void Ads::SetVideoTexts(VideoTextsSource source) { TheService().texts = std::move(source); }

void Ads::ForceReady(std::string_view placement, bool ready) { PlacementOf(placement).forced = ready; }

// Good for one video: Update clears it on use, and it waits here while nothing is showing.
void Ads::ForceNextResult(ShowResult result) { TheService().nextResult = result; }

const std::vector<Ads::ShowRequest>& Ads::ShowsRequested() { return TheService().requests; }

std::string_view Ads::ResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed: return "failed";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Finished: break;
  }
  return "finished";
}

void Ads::Update() {
  Service& service = TheService();
  if (!service.showing) return;
  // Waiting for a later frame keeps a forced result from ending the video in the same frame that
  // started it.
  if (service.nextResult && Time::FrameCount() > service.showing->startedFrame) {
    ShowResult result = *service.nextResult;
    service.nextResult.reset();
    Finish(result);
  } else if (Time::Now() - service.showing->startedAt >= service.videoLength) {
    Finish(ShowResult::Finished);
  }
}

void Ads::OnGuiPass() {
  Service& service = TheService();
  if (!service.showing) return;
  auto w = static_cast<float>(Screen::Width());
  auto h = static_cast<float>(Screen::Height());
  gui::Window(VIDEO_WINDOW_ID, {0.0f, 0.0f, w, h}, DrawVideo, "",
              VideoStyle("Ads/backdrop", gui::Anchor::UpperLeft, 0, {1.0f, 1.0f, 1.0f, 1.0f}));
}

// Takes its rectangles from VideoLayout, as DrawVideo does, so pictures are prepared at the size
// drawn later. The paths are repeated here and must change together with those used for drawing.
void Ads::NameComingPictures() {
  auto w = static_cast<float>(Screen::Width());
  auto h = static_cast<float>(Screen::Height());
  const gui::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  VideoRects r = VideoLayout();
  // Only the pictures and their borders count here, not the texts' sizes.
  Coming::Background(VideoStyle("Ads/backdrop", gui::Anchor::UpperLeft, 0, white), {0.0f, 0.0f, w, h});
  Coming::Background(VideoStyle("Ads/card", gui::Anchor::MiddleCenter, 0, white), r.card);
  Coming::Background(VideoStyle("Ads/skip", gui::Anchor::MiddleCenter, 0, white), r.skip);
}

// Also drops a video in progress, without calling its callback.
void Ads::Reset() { TheService() = Service{}; }

}  // namespace engine
