// SDL's memory functions, with large blocks (screen-sized surfaces and textures) in whole huge
// pages where the kernel has them: the kernel clears a fresh 2 MiB page several times faster
// than 512 small ones, and clearing fresh pages is much of the cost of a first frame.
#pragma once

#include <cstddef>

// The huge page the kernel backs large mappings with, where it has them.
inline constexpr size_t kHugePage = size_t{2} << 20;

// Installs them, once per process, before SDL allocates anything. What SDL allocated before
// (with the C library's functions) is still freed correctly.
void UseLargePagesForSdl();
