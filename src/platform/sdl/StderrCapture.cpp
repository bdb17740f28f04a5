/*
 * Swaps the process's standard error descriptor for a temporary file, then puts it back and reads
 * the file. Release works once; afterwards saved_ is -1 and it returns an empty string, so the
 * destructor may follow it.
 */
#include "platform/sdl/StderrCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform::sdl {

StderrCapture::StderrCapture() {
  char name[] = "/tmp/vortello-stderr-XXXXXX";
  file_ = mkstemp(name);
  if (file_ < 0) return;
  unlink(name);
  // Text still buffered belongs to the old target, so it goes out before the swap.
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  if (saved_ < 0 || dup2(file_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    close(file_);
    saved_ = file_ = -1;
  }
}

StderrCapture::~StderrCapture() { Release(); }

std::string StderrCapture::Release() {
  std::string text;
  if (saved_ < 0) return text;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
  lseek(file_, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = read(file_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(file_);
  file_ = -1;
  return text;
}

}  // namespace platform::sdl
