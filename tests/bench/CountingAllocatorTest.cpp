// The benchmarks' allocation counter sees every way a frame can allocate: each form of
// operator new, aligned ones included, and the C allocator as the libraries call it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <thread>

#include "bench/support/CountingAllocator.h"

namespace {

struct alignas(64) Wide {
  char bytes[64];
};

// Kept where the optimiser cannot see them die, so no allocation is elided.
void* volatile g_kept = nullptr;
template <class T>
T* Keep(T* p) {
  g_kept = p;
  return p;
}

TEST(CountingAllocatorTest, EveryWayOfAllocatingIsCounted) {
  struct Case {
    const char* name;
    std::function<void()> allocate;
  } cases[] = {
      {"new", [] { delete Keep(new int(1)); }},
      {"new[]", [] { delete[] Keep(new int[4]); }},
      {"nothrow new", [] { delete Keep(new (std::nothrow) int(1)); }},
      {"aligned new", [] { delete Keep(new Wide()); }},
      {"aligned new[]", [] { delete[] Keep(new Wide[3]); }},
      {"aligned nothrow new", [] { delete Keep(new (std::nothrow) Wide()); }},
      {"malloc", [] { std::free(Keep(std::malloc(10))); }},
      {"calloc", [] { std::free(Keep(std::calloc(3, 10))); }},
      {"realloc", [] { std::free(Keep(std::realloc(nullptr, 10))); }},
      {"aligned_alloc", [] { std::free(Keep(std::aligned_alloc(64, 128))); }},
      {"posix_memalign",
       [] {
         void* p = nullptr;
         ASSERT_EQ(posix_memalign(&p, 64, 128), 0);
         std::free(Keep(p));
       }},
      // The C library allocating for itself, as SDL and the decoders do.
      {"strdup", [] { std::free(Keep(strdup("a line of text"))); }},
  };
  for (const Case& c : cases) {
    const long long all = AllocationCount(), mine = ThreadAllocationCount();
    c.allocate();
    EXPECT_GE(AllocationCount() - all, 1) << c.name;
    EXPECT_GE(ThreadAllocationCount() - mine, 1) << c.name;
  }
}

TEST(CountingAllocatorTest, AnotherThreadsAllocationsAreNotTheCallers) {
  const long long mine = ThreadAllocationCount(), all = AllocationCount();
  std::thread([] {
    for (int i = 0; i < 10; ++i) delete Keep(new Wide());
  }).join();
  EXPECT_GE(AllocationCount() - all, 10);
  // Starting the thread may allocate on this one; the ten aligned objects are not here.
  EXPECT_LT(ThreadAllocationCount() - mine, 10);
}

}  // namespace
