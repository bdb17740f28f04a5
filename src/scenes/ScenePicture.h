#pragma once
// A picture shown in the middle of a scene, as wide as a fraction of the screen and keeping its
// proportions: the splash screen's logo.

#include <string>

#include "engine/Object.h"

class ScenePicture : public engine::Component {
 public:
  ScenePicture(std::string path, float widthFraction) : path_(std::move(path)), widthFraction_(widthFraction) {}
  void OnGuiPass() override;

 private:
  std::string path_;
  float widthFraction_;
};
