#pragma once
// Counts the allocations of each thread of the benchmark program (a benchmark-only
// replacement of the global operator new), so benchmarks can report what a steady frame
// allocates on the main thread (the SDK stand-ins' own threads do not count). Include it in
// one file of a benchmark program.
#include <cstdlib>
#include <new>

namespace bench {
inline thread_local long long t_allocations = 0;
// This thread's allocations so far.
inline long long Allocations() { return t_allocations; }
}  // namespace bench

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++bench::t_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
