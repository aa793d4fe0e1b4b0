#pragma once
// Counts every allocation of the benchmark program, so a steady frame can be shown to
// allocate nothing. Linked into the benchmarks that check it: it takes the C allocator's
// entry points by symbol interposition (so the libraries' own mallocs, SDL's and the C
// libraries', are counted as well as ours) and replaces operator new in all its forms,
// aligned ones included, on top of them.

// Allocations since the program started.
long long AllocationCount();
// Those of the calling thread alone (a frame's own, without the SDK stand-ins' threads).
long long ThreadAllocationCount();
