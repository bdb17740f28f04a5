#include "platform/sdl/ReadyMemory.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform::sdl {

namespace {

size_t PageSize() {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

size_t RoundUp(size_t bytes, size_t unit) { return bytes > SIZE_MAX - unit ? 0 : (bytes + unit - 1) / unit * unit; }

}  // namespace

ReadyArena::ReadyArena(size_t bytes, unsigned helpers) {
  size_t capacity = RoundUp(bytes, std::max(STEP, PageSize()));
  if (capacity == 0) return;
  void* base = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) return;
  base_ = static_cast<char*>(base);
  capacity_ = capacity;
  steps_ = std::make_unique<std::atomic<uint8_t>[]>(capacity_ / STEP);
  for (unsigned i = 0; i < std::min(helpers, MAX_HELPERS); ++i) helpers_.emplace_back([this] { Help(); });
}

ReadyArena::~ReadyArena() {
  Finish();
  if (base_) munmap(base_, capacity_);
}

bool ReadyArena::FaultStep(size_t i) {
  uint8_t untouched = 0;
  if (!steps_[i].compare_exchange_strong(untouched, 1, std::memory_order_acquire)) return false;
  // A fresh page reads as zero: writing a zero maps it without changing what it holds.
  size_t page = PageSize();
  for (size_t at = i * STEP; at < (i + 1) * STEP; at += page) base_[at] = 0;
  steps_[i].store(2, std::memory_order_release);
  return true;
}

void ReadyArena::Help() {
  size_t steps = capacity_ / STEP;
  for (size_t i = nextStep_++; i < steps && !stop_.load(std::memory_order_relaxed); i = nextStep_++) FaultStep(i);
}

void ReadyArena::Ready(size_t offset, size_t bytes) {
  size_t first = offset / STEP, last = (offset + bytes + STEP - 1) / STEP;
  for (size_t i = first; i < last; ++i) FaultStep(i);
  // Those a helper took are done within a step's time.
  for (size_t i = first; i < last; ++i) {
    while (steps_[i].load(std::memory_order_acquire) != 2) std::this_thread::yield();
  }
}

void ReadyArena::Release(size_t offset, size_t bytes) {
  if (bytes) madvise(base_ + offset, bytes, MADV_DONTNEED);
}

ReadyArena::Block& ReadyArena::Find(const void* block) {
  auto offset = static_cast<size_t>(static_cast<const char*>(block) - base_);
  for (int i = 0; i < count_; ++i) {
    if (blocks_[i].offset == offset && blocks_[i].used) return blocks_[i];
  }
  // Given back twice, or never given: the heap's state is unknown from here, and the program
  // ends as the C library's own check ends it.
  std::fputs("vortello: a block was given back that was not in use\n", stderr);
  std::abort();
}

void* ReadyArena::Allocate(size_t size) {
  if (size < MIN_BLOCK || !base_) return std::malloc(size);
  // Whole steps, so that no two blocks share one.
  size_t room = RoundUp(size, STEP), offset;
  {
    std::lock_guard lock(mutex_);
    if (finished_ || count_ == MAX_BLOCKS || room == 0 || room > capacity_ - next_) return std::malloc(size);
    offset = next_;
    blocks_[count_++] = {offset, room, size, true};
    next_ += room;
  }
  Ready(offset, room);
  return base_ + offset;
}

void* ReadyArena::AllocateZeroed(size_t count, size_t size) {
  if (count != 0 && size > SIZE_MAX / count) {
    errno = ENOMEM;
    return nullptr;
  }
  size_t bytes = count * size;
  // The arena's pages were never written before they are cut: already zero.
  if (bytes >= MIN_BLOCK) {
    void* block = Allocate(bytes);
    if (!block || Holds(block)) return block;
    std::memset(block, 0, bytes);
    return block;
  }
  return std::calloc(count, size);
}

void* ReadyArena::Reallocate(void* block, size_t size) {
  if (!block) return Allocate(size);
  if (!Holds(block)) return std::realloc(block, size);
  size_t kept;
  {
    std::lock_guard lock(mutex_);
    Block& b = Find(block);
    if (size <= b.room) {
      b.size = size;
      return block;
    }
    kept = b.size;
  }
  void* moved = Allocate(size);
  if (!moved) return nullptr;  // the block stays as it was, as realloc leaves it
  std::memcpy(moved, block, kept);
  Free(block);
  return moved;
}

void ReadyArena::Free(void* block) {
  if (!Holds(block)) {
    std::free(block);
    return;
  }
  size_t offset, room;
  {
    std::lock_guard lock(mutex_);
    Block& b = Find(block);
    b.used = false;
    // Giving pages back costs about as much as faulting them in: during the start it waits
    // for Finish, off the first frame's way.
    if (!finished_) return;
    offset = b.offset;
    room = b.room;
  }
  // Never cut again, so its pages go back at once.
  Release(offset, room);
}

void ReadyArena::Finish() {
  size_t end;
  std::vector<Block> freed;
  {
    std::lock_guard lock(mutex_);
    bool first = !finished_;
    finished_ = true;
    if (!first || !base_) return;
    end = next_;
    for (int i = 0; i < count_; ++i) {
      if (!blocks_[i].used) freed.push_back(blocks_[i]);
    }
  }
  stop_ = true;
  for (std::thread& helper : helpers_) helper.join();
  Release(end, capacity_ - end);
  for (const Block& b : freed) Release(b.offset, b.room);
}

size_t ReadyArena::BytesInUse() const {
  std::lock_guard lock(mutex_);
  size_t bytes = 0;
  for (int i = 0; i < count_; ++i) {
    if (blocks_[i].used) bytes += blocks_[i].room;
  }
  return bytes;
}

size_t ReadyArena::BytesResident() const {
  if (!base_) return 0;
  std::vector<unsigned char> pages(capacity_ / PageSize());
  if (mincore(base_, capacity_, pages.data()) != 0) return 0;
  size_t resident = 0;
  for (unsigned char page : pages) resident += page & 1;
  return resident * PageSize();
}

namespace {

// Never deleted: SDL gives its blocks back until the process ends, the last ones after main.
ReadyArena* sdlArena = nullptr;

void* SdlMalloc(size_t size) { return sdlArena->Allocate(size); }
void* SdlCalloc(size_t count, size_t size) { return sdlArena->AllocateZeroed(count, size); }
void* SdlRealloc(void* block, size_t size) { return sdlArena->Reallocate(block, size); }
void SdlFree(void* block) { sdlArena->Free(block); }

}  // namespace

bool StartReadyMemory(size_t bytes, unsigned helpers) {
  if (sdlArena || bytes == 0) return false;
  auto* arena = new ReadyArena(bytes, helpers);
  // Blocks SDL took before this came from the C library, which is where the arena sends them
  // back: installing late is sound, only slower.
  sdlArena = arena;
  if (arena->Capacity() == 0 || SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) != 0) {
    sdlArena = nullptr;
    delete arena;
    return false;
  }
  return true;
}

void FinishReadyMemory() {
  if (sdlArena) sdlArena->Finish();
}

const ReadyArena* InstalledReadyArena() { return sdlArena; }

void* ReadyAllocate(size_t bytes) { return sdlArena ? sdlArena->Allocate(bytes) : std::malloc(bytes); }

void ReadyFree::operator()(void* block) const {
  if (sdlArena) {
    sdlArena->Free(block);
  } else {
    std::free(block);
  }
}

}  // namespace platform::sdl
