// Large blocks mapped on their own and aligned to huge pages; everything else, and every block
// this did not map, goes to the C library as before.
#include "sdl_memory.h"

#include <SDL2/SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {
constexpr size_t kLarge = size_t{4} << 20;  // blocks from this size on are mapped here

struct Mapping {
    void* base;
    size_t length;  // of the mapping
    size_t size;    // asked for
};

std::mutex mutex;
// Lives until the process ends: SDL may free blocks from static destructors.
auto* mappings = new std::unordered_map<void*, Mapping>;
std::atomic<size_t> live{0};

void* Map(size_t size) {
    const size_t length = (size + kHugePage - 1) / kHugePage * kHugePage + kHugePage;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): rounding a mapping up to a huge page
    auto* p = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(base) + kHugePage - 1) &
                                      ~(kHugePage - 1));
    madvise(p, size, MADV_HUGEPAGE);
    std::lock_guard<std::mutex> lock(mutex);
    (*mappings)[p] = {base, length, size};
    ++live;
    return p;
}

// The size of a block this mapped; 0 for any other.
size_t MappedSize(void* p) {
    if (!p || live == 0) return 0;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = mappings->find(p);
    return it == mappings->end() ? 0 : it->second.size;
}

bool Unmap(void* p) {
    if (!p || live == 0) return false;
    Mapping m{};
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = mappings->find(p);
        if (it == mappings->end()) return false;
        m = it->second;
        mappings->erase(it);
        --live;
    }
    munmap(m.base, m.length);
    return true;
}

void* Malloc(size_t size) {
    if (size >= kLarge)
        if (void* p = Map(size)) return p;
    return std::malloc(size);
}

void* Calloc(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (count * size >= kLarge)
        if (void* p = Map(count * size)) return p;  // fresh mappings are zero
    return std::calloc(count, size);
}

void Free(void* p) {
    if (!Unmap(p)) std::free(p);
}

void* Realloc(void* p, size_t size) {
    if (size_t old = MappedSize(p)) {
        void* moved = Malloc(std::max<size_t>(size, 1));
        if (!moved) return nullptr;
        std::memcpy(moved, p, std::min(old, size));
        Unmap(p);
        return moved;
    }
    return std::realloc(p, size);
}
}  // namespace

void UseLargePagesForSdl() {
    static std::once_flag once;
    std::call_once(once, [] { SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free); });
}
