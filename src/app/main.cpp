// vortello: the program. The desktop game and the scripted runs arrive with the engine and the
// desktop backend; until then it says so.

#include <cstdio>

int main() {
  std::puts("Vortello: the desktop game is coming soon. Run tools/test to build and test what exists.");
  return 0;
}
