#pragma once
// Fits the main camera's orthographic size, once, to the screen's aspect ratio against a
// design ratio, so that the world layer keeps its design framing on narrower screens.

#include "engine/Object.h"

class CameraAspectRatio : public engine::Component {
 public:
  CameraAspectRatio(float targetWidth, float targetHeight, float targetOrthographicSize)
      : targetWidth(targetWidth), targetHeight(targetHeight), targetOrthographicSize(targetOrthographicSize) {}

  void OnCreated() override;

  float targetWidth = 0.0f;
  float targetHeight = 0.0f;
  float targetOrthographicSize = 1.0f;
};
