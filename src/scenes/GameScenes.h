#pragma once
// The scene content of the game: the three scenes, their objects and the values set on their
// components. The program registers them once at start.

#include <string_view>
#include <utility>

// Values set on the screens' components that the command line may override.
struct SceneOptions {
  bool showStartAd = true;         // the game screen's start-up video
  float showAdDelayTime = 300.0f;  // seconds between the game screen's interval videos; 0: none
  bool clearPrefs = false;         // the main menu erases the store at each of its starts

  // The game screen with neither a start-up nor an interval video.
  static SceneOptions NoVideos() {
    SceneOptions options;
    options.showStartAd = false;
    options.showAdDelayTime = 0.0f;
    return options;
  }
};

void RegisterScenes(const SceneOptions& options = {});

// The size the splash's first frame draws its picture `path` (its background, its logo) at on a
// screen of width x height, by the picture's own size; {0, 0} for any other picture. For reading
// those pictures before the window is open.
std::pair<int, int> SplashDrawnSize(std::string_view path, int screenWidth, int screenHeight, int pictureWidth,
                                    int pictureHeight);
