#pragma once
// The frame: the one function that the desktop loop, a web main loop, the scripted runs and the
// tests all call. One frame, in order:
//   1. read the clock and the screen size; collect the backend's input events
//   2. apply a pending scene load (destroy, build, OnCreated)
//   3. OnFirstFrame for components that have not had it
//   4. OnFrame of every component
//   5. resume every running routine once
//   6. GUI passes: one per input event, in arrival order, then one repaint pass
//   7. present the world layer and the repaint pass's draw list
// Objects destroyed during a step are removed at the end of that step.

#include <vector>

#include "engine/Object.h"

namespace engine {

class Engine {
 public:
  static void RunFrame();
  // The objects alive now, kept ones first, each in the order it was added.
  static std::vector<Object*> Objects();
  // The first component of type T among them, or nullptr.
  template <typename T>
  static T* FindComponent() {
    for (Object* object : Objects()) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // Forgets every object, scene, routine and cached resource: a clean world. Installing a
  // backend calls it.
  static void Reset();
};

}  // namespace engine
