// The engine's world: objects, scenes, routines, clock, screen and input, and the frame that
// drives them. Sections: world state; facades; scene loading; routines; the frame.

#include "engine/Engine.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/Ads.h"
#include "engine/Camera.h"
#include "engine/Coming.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "gui/Gui.h"
#include "gui/TextLayout.h"

namespace engine {

// --- World state -------------------------------------------------------------------------------

namespace {

struct RunningRoutine {
  Component* owner;
  std::unique_ptr<Routine> routine;
  float resumeAt;       // the first time it may run again
  long notBeforeFrame;  // never within the frame that suspended it
};

struct World {
  std::map<std::string, Scenes::Builder, std::less<>> builders;
  std::string currentScene;
  std::string pendingScene;
  bool loadPending = false;
  long sceneFrames = 0;
  std::vector<RunningRoutine> routines;
  float now = 0.0f;
  long frame = 0;
  platform::ScreenSize screen;
  std::vector<platform::InputEvent> events;
  bool backReleased = false;
  // The last thing shared with the game, kept until a screen takes it (a link the page opened
  // with arrives before the menu is there).
  std::optional<std::string> shared;
  // What the next screens will draw, named in this frame.
  platform::DrawList coming;
  // Objects added by the scene being built, waiting for their OnCreated.
  std::vector<Object*> building;
  // Last, so that it goes first: the components' destructors still look at the routines.
  std::vector<std::unique_ptr<Object>> objects;
};

World& TheWorld() {
  static World world;
  return world;
}

// Removes destroyed objects; their components' routines go with them.
void Sweep() {
  auto& objects = TheWorld().objects;
  objects.erase(std::remove_if(objects.begin(), objects.end(), [](const auto& o) { return o->Destroyed(); }),
                objects.end());
}

// Calls `fn` for each component of each object alive now. Objects added meanwhile wait for the
// next step; destroyed ones are skipped from the moment they are destroyed.
template <typename Fn>
void ForEachComponent(Fn fn) {
  std::vector<Object*> objects = Engine::Objects();
  for (Object* object : objects) {
    for (size_t i = 0; i < object->Components().size() && !object->Destroyed(); ++i) {
      fn(*object->Components()[i]);
    }
  }
}

}  // namespace

// --- Facades ---------------------------------------------------------------------------------

float Time::Now() { return TheWorld().now; }
long Time::FrameCount() { return TheWorld().frame; }
int Screen::Width() { return TheWorld().screen.width; }
int Screen::Height() { return TheWorld().screen.height; }
float Screen::TouchDensity() { return TheWorld().screen.touchDensity; }
bool Input::BackReleased() { return TheWorld().backReleased; }
const std::vector<platform::InputEvent>& Input::Events() { return TheWorld().events; }
std::optional<std::string> Input::TakeShared() { return std::exchange(TheWorld().shared, std::nullopt); }

std::vector<Object*> Engine::Objects() {
  std::vector<Object*> alive;
  for (const auto& object : TheWorld().objects) {
    if (!object->Destroyed()) alive.push_back(object.get());
  }
  return alive;
}

Camera* Camera::Main() { return Engine::FindComponent<Camera>(); }

namespace {

// Once each: two screens a tap away often draw the same panel.
void Name(platform::DrawCommand command) {
  auto& coming = TheWorld().coming;
  if (std::find(coming.begin(), coming.end(), command) == coming.end()) coming.push_back(std::move(command));
}

}  // namespace

void Coming::Picture(std::string_view path, gui::Rect rect) {
  platform::DrawCommand command;
  command.op = platform::DrawOp::Image;
  command.rect = rect;
  command.texture = Resources::LoadTexture(path);
  if (command.texture) Name(std::move(command));
}

void Coming::Content(const gui::Style& style, gui::Rect rect, std::string_view path) {
  Picture(path, gui::text::ContentBox(rect, style));
}

void Coming::Background(const gui::Style& style, gui::Rect rect) {
  if (!style.normal.background) return;
  platform::DrawCommand command;
  command.op = platform::DrawOp::NineSlice;
  command.rect = rect;
  command.texture = style.normal.background;
  command.slices = style.border;
  Name(std::move(command));
}

Component::~Component() {
  // A routine never outlives the component that started it.
  auto& routines = TheWorld().routines;
  for (auto& running : routines) {
    if (running.owner == this) running.owner = nullptr;
  }
}

// --- Scene loading -------------------------------------------------------------------------------

Object& SceneContent::AddObject(std::string name) {
  World& world = TheWorld();
  world.objects.push_back(std::make_unique<Object>(std::move(name)));
  world.building.push_back(world.objects.back().get());
  return *world.objects.back();
}

void Scenes::Register(std::string name, Builder builder) { TheWorld().builders[std::move(name)] = std::move(builder); }

bool Scenes::IsRegistered(std::string_view name) { return TheWorld().builders.count(name) > 0; }

void Scenes::Load(std::string_view name) {
  if (!IsRegistered(name)) {
    Log::Error("No scene is registered as \"" + std::string(name) + "\"; nothing was loaded");
    return;
  }
  TheWorld().pendingScene = std::string(name);
  TheWorld().loadPending = true;
}

const std::string& Scenes::Current() { return TheWorld().currentScene; }

long Scenes::FramesInScene() { return TheWorld().sceneFrames; }

namespace {

void ApplySceneLoad() {
  World& world = TheWorld();
  world.loadPending = false;
  for (const auto& object : world.objects) {
    if (!object->KeptAcrossLoads()) object->Destroy();
  }
  Sweep();
  world.currentScene = world.pendingScene;
  world.sceneFrames = 0;
  SceneContent content;
  world.building.clear();
  world.builders.find(world.currentScene)->second(content);
  // Every object of the scene exists before the first OnCreated, so siblings can be found.
  std::vector<Object*> built;
  built.swap(world.building);
  for (Object* object : built) {
    for (size_t i = 0; i < object->Components().size() && !object->Destroyed(); ++i) {
      object->Components()[i]->OnCreated();
    }
  }
  Sweep();
  // The indicator of the old scene goes; one started by the new scene from here on stays.
  Platform::Backend().SceneShown();
}

}  // namespace

// --- Routines ----------------------------------------------------------------------------------

namespace {

void Suspend(Component* owner, std::unique_ptr<Routine> routine, Wait wait) {
  if (wait.finished) return;
  World& world = TheWorld();
  world.routines.push_back({owner, std::move(routine), world.now + wait.seconds, world.frame + 1});
}

void ResumeRoutines() {
  World& world = TheWorld();
  // Routines started while resuming wait for the next frame.
  std::vector<RunningRoutine> due;
  due.swap(world.routines);
  for (auto& running : due) {
    if (!running.owner) continue;
    if (world.frame < running.notBeforeFrame || world.now < running.resumeAt) {
      world.routines.push_back(std::move(running));
      continue;
    }
    Wait wait = running.routine->Resume();
    if (running.owner) Suspend(running.owner, std::move(running.routine), wait);
  }
}

}  // namespace

void Component::StartRoutine(std::unique_ptr<Routine> routine) {
  Wait wait = routine->Resume();
  Suspend(this, std::move(routine), wait);
}

// --- The frame ---------------------------------------------------------------------------------

namespace {

// The background `path` as the camera draws it: covering the screen at its design size.
platform::DrawCommand Background(const Camera& camera, const std::string& path) {
  platform::DrawCommand command;
  platform::Texture picture = Resources::LoadTexture(path);
  if (!picture) return command;
  auto sw = static_cast<float>(TheWorld().screen.width);
  auto sh = static_cast<float>(TheWorld().screen.height);
  float pw = picture->width > 0 ? static_cast<float>(picture->width) : sw;
  float ph = picture->height > 0 ? static_cast<float>(picture->height) : sh;
  float cover = std::max(sw / pw, sh / ph) * camera.DesignSize() / camera.orthographicSize;
  command.op = platform::DrawOp::Image;
  command.rect = {(sw - pw * cover) * 0.5f, (sh - ph * cover) * 0.5f, pw * cover, ph * cover};
  command.texture = picture;
  return command;
}

void DrawWorld(platform::DrawList& list) {
  Camera* camera = Camera::Main();
  if (!camera || camera->background.empty() || camera->orthographicSize <= 0.0f) return;
  platform::DrawCommand command = Background(*camera, camera->background);
  if (command.texture) list.push_back(command);
}

// What the screen named as coming (the nearest first), then the next scenes' backgrounds, drawn
// as this camera would draw them, for the backend to read ahead.
void PrepareComing(platform::Backend& backend) {
  for (const platform::DrawCommand& command : TheWorld().coming) backend.Prepare(command);
  Camera* camera = Camera::Main();
  if (!camera || camera->orthographicSize <= 0.0f) return;
  for (const std::string& path : camera->comingBackgrounds) {
    platform::DrawCommand command = Background(*camera, path);
    if (command.texture) backend.Prepare(command);
  }
}

void GuiPass(const platform::InputEvent* event) {
  World& world = TheWorld();
  gui::BeginPass(event, {static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)});
  ForEachComponent([](Component& c) { c.OnGuiPass(); });
  Ads::OnGuiPass();
  gui::EndPass();
}

}  // namespace

void Coming::SceneBackground(std::string_view path) {
  Camera* camera = Camera::Main();
  if (!camera || camera->orthographicSize <= 0.0f) return;
  platform::DrawCommand command = engine::Background(*camera, std::string(path));
  if (command.texture) Name(std::move(command));
}

void Engine::RunFrame() {
  World& world = TheWorld();
  platform::Backend& backend = Platform::Backend();
  // Single precision on purpose: game time is a float, as the game's arithmetic expects.
  world.now = static_cast<float>(backend.FrameTime());
  ++world.frame;
  world.screen = backend.Screen();
  world.events.clear();
  world.coming.clear();
  backend.PollEvents(world.events);
  for (const platform::InputEvent& event : world.events) {
    if (event.type == platform::InputType::Shared) world.shared = event.text;
  }
  world.backReleased = std::any_of(world.events.begin(), world.events.end(), [](const auto& e) {
    return e.type == platform::InputType::KeyUp && e.key == platform::Key::Back;
  });

  if (world.loadPending) ApplySceneLoad();
  ++world.sceneFrames;

  ForEachComponent([](Component& c) {
    if (c.firstFrameDone_) return;
    c.firstFrameDone_ = true;
    c.OnFirstFrame();
  });
  Sweep();
  ForEachComponent([](Component& c) {
    if (c.firstFrameDone_) c.OnFrame();
  });
  Sweep();
  ResumeRoutines();
  Ads::Update();
  Sweep();

  for (const platform::InputEvent& event : world.events) GuiPass(&event);
  GuiPass(nullptr);
  Sweep();

  platform::DrawList frame;
  DrawWorld(frame);
  const platform::DrawList& guiList = gui::LastDrawList();
  frame.insert(frame.end(), guiList.begin(), guiList.end());
  backend.Present(frame);
  PrepareComing(backend);
  backend.SetTextInput(gui::HasTextFocus());
  backend.SetEnterKeyHint(gui::FocusedEnterKeyHint());
}

void Engine::Reset() {
  World& world = TheWorld();
  // Objects first: their components' destructors look at the routines.
  world.objects.clear();
  world = World{};
  Resources::Clear();
  gui::Reset();
  Ads::Reset();
}

}  // namespace engine
