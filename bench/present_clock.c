// Preloaded into a desktop build of the game (LD_PRELOAD) by bench/run_session: writes the
// monotonic time of every SDL_RenderPresent, in nanoseconds, one a line, to the file named by
// VORTELLO_PRESENT_LOG. It measures any build, a released one included, without changing it.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*) = NULL;
  static FILE* log = NULL;
  if (!real) {
    real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    const char* path = getenv("VORTELLO_PRESENT_LOG");
    if (path) log = fopen(path, "w");
  }
  real(renderer);
  if (log) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    fprintf(log, "%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
    fflush(log);
  }
}
