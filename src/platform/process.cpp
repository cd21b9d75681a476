#include "platform/process.hpp"

#include <malloc.h>

namespace qm {

void shareOneHeapBetweenThreads() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

} // namespace qm
