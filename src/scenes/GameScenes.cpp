#include "scenes/GameScenes.h"

#include <algorithm>

#include "data/GameSettings.h"
#include "data/InterfaceTexts.h"
#include "data/Language.h"
#include "engine/Ads.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "game/GameGUI.h"
#include "menu/MainMenu.h"
#include "scenes/MenuSkin.h"
#include "scenes/ScenePicture.h"
#include "scenes/Skins.h"
#include "shell/AudioManager.h"
#include "shell/CameraAspectRatio.h"
#include "shell/DontDestroyGameObject.h"
#include "shell/Splash.h"

namespace {

// The scenes are laid out for a 16:9 landscape screen with a camera size of 5.
constexpr float DESIGN_WIDTH = 16.0f;
constexpr float DESIGN_HEIGHT = 9.0f;
constexpr float CAMERA_SIZE = 5.0f;

// The splash's pictures, and the logo's width as a share of the screen's.
constexpr const char* SPLASH_BACKGROUND = "Backgrounds/splash";
constexpr const char* SPLASH_LOGO = "GUI/Textures/splash";
constexpr float SPLASH_LOGO_WIDTH = 0.7f;

// The scene's camera, with its background and those of the scenes it leads to, which the backend
// reads ahead while the screen is still.
void AddCamera(engine::SceneContent& scene, const char* background, std::vector<std::string> coming) {
  engine::Object& camera = scene.AddObject("Main Camera");
  camera.AddComponent<engine::Camera>(CAMERA_SIZE, background).comingBackgrounds = std::move(coming);
  camera.AddComponent<CameraAspectRatio>(DESIGN_WIDTH, DESIGN_HEIGHT, CAMERA_SIZE);
}

// The object that carries a screen's component, with its sound: clip 0 for buttons, clip 1
// for the bottle, clip 2 for a dare's timer at zero.
engine::Object& AddScreenObject(engine::SceneContent& scene, const char* name) {
  engine::Object& object = scene.AddObject(name);
  object.AddComponent<engine::AudioSource>();
  object.AddComponent<AudioManager>(std::vector<platform::Clip>{engine::Resources::LoadClip("Sounds/click"),
                                                                engine::Resources::LoadClip("Sounds/spin"),
                                                                engine::Resources::LoadClip("Sounds/timeup")});
  return object;
}

}  // namespace

void RegisterScenes(const SceneOptions& options) {
  engine::Ads::SetVideoTexts([] { return HouseVideoTextsFor(CurrentLanguage()); });
  engine::Scenes::Register(std::string(GameSettings::sceneNames[0]), [](engine::SceneContent& scene) {
    AddCamera(scene, SPLASH_BACKGROUND, {"Backgrounds/menu"});
    engine::Object& splash = scene.AddObject("Splash");
    splash.AddComponent<Splash>();
    splash.AddComponent<ScenePicture>(SPLASH_LOGO, SPLASH_LOGO_WIDTH);
    // The first scene brings the object that lives for the whole run.
    scene.AddObject("Persistent").AddComponent<DontDestroyGameObject>();
  });
  engine::Scenes::Register(std::string(GameSettings::sceneNames[1]), [options](engine::SceneContent& scene) {
    // The game's background is named by the player choice (GameGUI::NameComingPictures).
    AddCamera(scene, "Backgrounds/menu", {});
    MainMenu& menu = AddScreenObject(scene, "Main Menu").AddComponent<MainMenu>();
    menu.gameSkin = MenuSkin();
    menu.nameGamePictures = [skin = GameSkin()] { GameGUI::NameComingPictures(skin); };
    menu.clearPrefs = options.clearPrefs;
  });
  engine::Scenes::Register(std::string(GameSettings::sceneNames[2]), [options](engine::SceneContent& scene) {
    AddCamera(scene, "Backgrounds/game", {"Backgrounds/menu"});
    GameGUI& game = AddScreenObject(scene, "Game").AddComponent<GameGUI>();
    game.gameSkin = GameSkin();
    game.showStartAd = options.showStartAd;
    game.showAdDelayTime = options.showAdDelayTime;
  });
}

// As the camera (fitted by CameraAspectRatio) covers the screen with its background, and as
// ScenePicture places the logo, step by step in the same single precision.
std::pair<int, int> SplashDrawnSize(std::string_view path, int screenWidth, int screenHeight, int pictureWidth,
                                    int pictureHeight) {
  auto sw = static_cast<float>(screenWidth), sh = static_cast<float>(screenHeight);
  auto pw = static_cast<float>(pictureWidth), ph = static_cast<float>(pictureHeight);
  if (path == SPLASH_BACKGROUND) {
    float size = CAMERA_SIZE;
    float t = DESIGN_HEIGHT / DESIGN_WIDTH, r = sh / sw;
    if (r < t) size = r / t * CAMERA_SIZE;
    float cover = std::max(sw / pw, sh / ph) * CAMERA_SIZE / size;
    return {static_cast<int>(pw * cover), static_cast<int>(ph * cover)};
  }
  if (path == SPLASH_LOGO) {
    float aspect = ph / pw;
    float width = std::min(sw * SPLASH_LOGO_WIDTH, sh * 0.8f / aspect);
    return {static_cast<int>(width), static_cast<int>(width * aspect)};
  }
  return {0, 0};
}
