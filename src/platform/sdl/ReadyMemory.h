#pragma once
// Memory made ready for SDL's big blocks of the start: the window's surface and the first frame's
// textures are zeroed by SDL as they are made, and each fresh page faults into the process on the
// thread that touches it first (several milliseconds for 8 MB here). Threads started at the top of
// the program fault an arena's pages in while the window opens; the start's big blocks are cut
// from it, and whatever of it is not in use goes back as the frame after the first starts.
//
// A block is given out with all its pages in: the thread that asks for it faults those of its
// pages no helper has taken yet, side by side with the helpers, and waits for the ones they are
// at. Each page is touched by one thread only, before the block is given: nothing is shared
// with the block's user.
//
// Limits: blocks of at least MIN_BLOCK bytes, at most MAX_BLOCKS of them, until the arena is full
// or finished; any other block is the C library's. A block is never cut twice from the same
// pages, so a fresh one is zero and calloc needs no clearing.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sdl {

class ReadyArena {
 public:
  static constexpr size_t MIN_BLOCK = 128 * 1024;  // the C library maps blocks this big afresh too
  static constexpr int MAX_BLOCKS = 16;
  static constexpr size_t STEP = 64 * 1024;  // faulted in by one thread at a time
  static constexpr unsigned MAX_HELPERS = 4;

  // Reserves `bytes` (rounded up to steps) and starts `helpers` threads (at most MAX_HELPERS)
  // faulting them in, first step first, the order blocks are cut in. Nothing is reserved when
  // `bytes` is 0 or the reservation fails; with no helper, blocks fault their pages as they
  // are cut.
  ReadyArena(size_t bytes, unsigned helpers);
  // Only for arenas whose blocks are all freed; the one SDL uses lives as long as the process.
  ~ReadyArena();
  ReadyArena(const ReadyArena&) = delete;
  ReadyArena& operator=(const ReadyArena&) = delete;

  // malloc, calloc, realloc and free, with their contracts; thread safe.
  void* Allocate(size_t size);
  void* AllocateZeroed(size_t count, size_t size);
  void* Reallocate(void* block, size_t size);
  void Free(void* block);

  // Stops the helpers and gives back the pages no block took and those of the blocks freed so
  // far; blocks in use stay until freed (their pages then go at once), and later blocks are the
  // C library's. Idempotent.
  void Finish();

  bool Holds(const void* block) const {
    auto p = reinterpret_cast<uintptr_t>(block);
    return base_ && p >= reinterpret_cast<uintptr_t>(base_) && p < reinterpret_cast<uintptr_t>(base_) + capacity_;
  }
  // Bytes of the arena in blocks not yet freed, and those still held by the process (the blocks
  // in use, and the rest until Finish): what the tests read.
  size_t BytesInUse() const;
  size_t BytesResident() const;
  size_t Capacity() const { return capacity_; }

 private:
  struct Block {
    size_t offset = 0;
    size_t room = 0;  // whole steps
    size_t size = 0;  // as asked
    bool used = false;
  };
  void Help();
  // Faults in step `i` unless another thread has taken it; true if this thread did.
  bool FaultStep(size_t i);
  void Ready(size_t offset, size_t bytes);  // every step of the range faulted in
  void Release(size_t offset, size_t bytes);
  Block& Find(const void* block);  // under mutex_; ends the program for a block not in use

  char* base_ = nullptr;  // fixed from construction, so that Holds needs no lock
  size_t capacity_ = 0;
  std::atomic<bool> stop_{false};
  // Per step: 0 untouched, 1 being faulted, 2 faulted (released by its thread).
  std::unique_ptr<std::atomic<uint8_t>[]> steps_;
  std::atomic<size_t> nextStep_{0};  // the helpers' next step
  std::vector<std::thread> helpers_;

  mutable std::mutex mutex_;
  size_t next_ = 0;  // where the next block is cut
  bool finished_ = false;
  Block blocks_[MAX_BLOCKS];
  int count_ = 0;
};

// Routes SDL's memory functions through an arena of `bytes`, for the whole process: call it before
// anything of SDL's runs. False (and nothing changed) when SDL refuses or `bytes` is 0.
bool StartReadyMemory(size_t bytes, unsigned helpers);
// The start is over: what SDL did not take goes back. Does nothing without StartReadyMemory.
void FinishReadyMemory();
// The arena SDL's blocks come from; nullptr before StartReadyMemory.
const ReadyArena* InstalledReadyArena();

// A block from the same arena for the program's own first-frame buffers (the C library's without
// one, or once it is finished); nullptr when there is no memory. Given back by ReadyFree.
void* ReadyAllocate(size_t bytes);
struct ReadyFree {
  void operator()(void* block) const;
};
template <class T>
using ReadyBuffer = std::unique_ptr<T[], ReadyFree>;

}  // namespace platform::sdl
