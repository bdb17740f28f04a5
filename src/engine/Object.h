#pragma once
// Objects and components. A scene holds objects; an object holds components. A component has
// four optional callbacks, which the engine calls:
//   OnCreated     right when its scene is built, once every object of the scene exists
//   OnFirstFrame  once, before its first frame callback
//   OnFrame       every frame, before the frame's GUI passes
//   OnGuiPass     in every GUI pass (one per input event of the frame, then the repaint)
// Components find their siblings by type. Objects live in the engine; game code holds them by
// reference only while the scene lives.

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Object;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void OnCreated() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnGuiPass() {}

  Object& GetObject() const { return *object_; }
  // The first component of type T on the same object, or nullptr.
  template <typename T>
  T* GetComponent() const;
  // Starts `routine` on this component: its first step runs now, the next ones once per
  // frame until it finishes or this component is destroyed.
  void StartRoutine(std::unique_ptr<Routine> routine);

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  bool firstFrameDone_ = false;
};

class Object {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    component->object_ = this;
    components_.push_back(std::move(component));
    return added;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Keeps this object alive across scene loads.
  void KeepAcrossLoads() { keptAcrossLoads_ = true; }
  bool KeptAcrossLoads() const { return keptAcrossLoads_; }
  // Destroys the object and its components at the end of the current step; it gets no more
  // callbacks from now on.
  void Destroy() { destroyed_ = true; }
  bool Destroyed() const { return destroyed_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;
  bool keptAcrossLoads_ = false;
  bool destroyed_ = false;
};

template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
