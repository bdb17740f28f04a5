#pragma once
// Keeps exactly one object alive across all scene loads: the first one created. Each later
// copy (a scene that holds one, loaded again) destroys its own object when it is created.

#include "engine/Object.h"

class DontDestroyGameObject : public engine::Component {
 public:
  ~DontDestroyGameObject() override;
  void OnCreated() override;
  // The kept component, or nullptr.
  static DontDestroyGameObject* Instance() { return instance; }

 private:
  static inline DontDestroyGameObject* instance = nullptr;
};
