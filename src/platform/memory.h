#pragma once
// The allocator's free memory given back to the system. After a large
// piece of work has freed most of what it made (a calculation's scratch
// lists), the C library's allocator keeps the freed pages of its heaps as
// they are, and only the end of a heap goes back by itself: the process
// would go on holding them until it reuses them.

namespace zelkor {

// Returns the free pages of every heap of the allocator to the system;
// a few milliseconds after a run that freed some hundred megabytes.
// Nothing where the C library offers no such call.
void releaseFreeMemory();

}  // namespace zelkor
