#include "shell/CameraAspectRatio.h"

#include "engine/Camera.h"
#include "engine/Screen.h"

void CameraAspectRatio::OnCreated() {
  auto sw = static_cast<float>(engine::Screen::Width());
  auto sh = static_cast<float>(engine::Screen::Height());
  bool portrait = targetWidth < targetHeight;
  float t = portrait ? targetWidth / targetHeight : targetHeight / targetWidth;
  float r = portrait ? sw / sh : sh / sw;
  // With a target side of 0 the ratio is 0 or undefined and the comparison never holds.
  if (!(r < t)) return;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  // The two fits differ: a portrait design scales the target size by the screen's ratio r
  // alone, a landscape one by r / t, the screen's ratio against the design's.
  camera->orthographicSize = portrait ? r * targetOrthographicSize : r / t * targetOrthographicSize;
}
