/*
 * Keeps one program-wide host pointer, replaced but never deleted here.
 */
#include "gui/Host.h"

namespace gui {

namespace {
// Null until SetHost stores one.
Host*& Installed() {
  static Host* host = nullptr;
  return host;
}
}  // namespace

void SetHost(Host* host) { Installed() = host; }

Host* CurrentHost() { return Installed(); }

}  // namespace gui
