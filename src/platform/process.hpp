#pragma once

namespace qm {

/// The settings of the process as a whole, which each program that paints makes first thing in `main`,
/// before any thread starts.
///
/// Rasterising takes and frees megabytes at a time. Left alone, the allocator would hoard them for each
/// thread apart. Blocks of a quarter of a megabyte and more come from the system and go back to it: kept in
/// the heap, rasters of every size left holes in it that held close to half of its memory.
void shareOneHeapBetweenThreads();

} // namespace qm
