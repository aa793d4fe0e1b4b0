#pragma once
// Counts every allocation of the benchmark program, so a steady frame can be shown to
// allocate nothing. Linked into the benchmarks that check it (it replaces operator new).

// Allocations since the program started.
long long AllocationCount();
// Those of the calling thread alone (a frame's own, without the SDK stand-ins' threads).
long long ThreadAllocationCount();
