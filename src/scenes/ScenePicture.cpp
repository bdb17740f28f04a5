#include "scenes/ScenePicture.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "gui/Gui.h"

void ScenePicture::OnGuiPass() {
  platform::Texture picture = engine::Resources::LoadTexture(path_);
  if (!picture || picture->width <= 0 || picture->height <= 0) return;
  auto w = static_cast<float>(engine::Screen::Width());
  auto h = static_cast<float>(engine::Screen::Height());
  float aspect = static_cast<float>(picture->height) / static_cast<float>(picture->width);
  // As wide as asked, unless that would make it taller than most of the screen.
  float width = std::min(w * widthFraction_, h * 0.8f / aspect);
  float height = width * aspect;
  gui::DrawTexture({(w - width) * 0.5f, (h - height) * 0.5f, width, height}, picture);
}
