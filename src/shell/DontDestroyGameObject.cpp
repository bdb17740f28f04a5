#include "shell/DontDestroyGameObject.h"

DontDestroyGameObject::~DontDestroyGameObject() {
  // An instance whose object is gone counts as none.
  if (instance == this) instance = nullptr;
}

void DontDestroyGameObject::OnCreated() {
  if (instance != nullptr && instance != this) {
    GetObject().Destroy();
    return;
  }
  instance = this;
  GetObject().KeepAcrossLoads();
}
