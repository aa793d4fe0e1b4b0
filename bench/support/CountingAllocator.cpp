/*
 * Puts counters in front of glibc's allocator. Each counted request adds one to a process-wide
 * atomic and to a count of the calling thread, then takes its block from a __libc_ function.
 * Neither count is ever reset, so callers read one before and after a stretch of work and
 * subtract. Frees are not counted: the totals say how many requests were made, not what is still
 * held.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <new>

// glibc's own allocator under its other names: what the interposed entry points hand on to.
extern "C" {
// The definitions below take over the plain names, so a wrapper calling its own name would recurse
// without end.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long long> g_allocations{0};
// Static TLS of the executable: reading it never allocates, so malloc may touch it.
thread_local long long t_allocations = 0;

// Runs ahead of the allocation, so a request that then fails is counted too. Relaxed order is
// enough for a tally that publishes no other data.
void Count() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  ++t_allocations;
}

void* Aligned(std::size_t align, std::size_t n) {
  Count();
  return __libc_memalign(align, n);
}
}  // namespace

long long AllocationCount() { return g_allocations.load(); }
long long ThreadAllocationCount() { return t_allocations; }

// ---- the C allocator, for every library in the process --------------------------------
extern "C" {
void* malloc(std::size_t n) {
  Count();
  return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
  Count();
  return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
  Count();
  // One call counts once, whether the block moves, grows in place or starts from null.
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
void* memalign(std::size_t align, std::size_t n) { return Aligned(align, n); }
void* aligned_alloc(std::size_t align, std::size_t n) { return Aligned(align, n); }
int posix_memalign(void** out, std::size_t align, std::size_t n) {
  // The alignment must be a power of two no smaller than a pointer: 24 & 23 leaves 16 and is
  // refused, 64 & 63 leaves 0 and passes. A refusal is not counted.
  if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
  void* p = Aligned(align, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}

// ---- operator new, counted once through the C allocator above --------------------------
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* New(std::size_t n) {
  // Zero bytes become one, since malloc(0) may return null, which would read here as out of
  // memory.
  if (void* p = malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* NewAligned(std::size_t n, std::align_val_t align) {
  if (void* p = Aligned(static_cast<std::size_t>(align), n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return New(n); }
void* operator new[](std::size_t n) { return New(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return malloc(n ? n : 1); }
void* operator new(std::size_t n, std::align_val_t align) { return NewAligned(n, align); }
void* operator new[](std::size_t n, std::align_val_t align) { return NewAligned(n, align); }
void* operator new(std::size_t n, std::align_val_t align, const std::nothrow_t&) noexcept {
  return Aligned(static_cast<std::size_t>(align), n ? n : 1);
}
void* operator new[](std::size_t n, std::align_val_t align, const std::nothrow_t&) noexcept {
  return Aligned(static_cast<std::size_t>(align), n ? n : 1);
}
// Every form can ignore size and alignment: glibc's free takes blocks from malloc and memalign
// alike.
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, std::size_t) noexcept { free(p); }
void operator delete[](void* p, std::size_t) noexcept { free(p); }
void operator delete(void* p, std::align_val_t) noexcept { free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { free(p); }
