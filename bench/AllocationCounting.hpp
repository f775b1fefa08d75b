/*
 * Tallies heap requests in two process-wide counters that only grow, so a cost is measured as the
 * difference between two snapshots. The replaced operator new forms go through two helpers, which
 * count and then take memory from the C allocator; the replaced operator delete forms hand it back
 * with free and count nothing. Where malloc is wrapped too, a plain new reaches that wrapper and
 * raises both counters, so the block count already includes the calls to new and the two must not
 * be added together.
 */
#pragma once
// Heap allocation counting for a benchmark program: replaces the global operator new (every
// form) and, on glibc without AddressSanitizer, malloc, calloc and realloc, counting each call.
// Include it in exactly one file of a program (each bench_*.cpp is a program of its own).
//
//   const AllocationCount before = AllocationCount::Now();
//   ... work ...
//   const AllocationCount used = AllocationCount::Now() - before;  // used.news, used.blocks

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialized, so both counters are ready before any dynamic initializer allocates.
// Relaxed increments suffice because only the totals matter and no other data is published through
// them.
std::atomic<std::uint64_t> g_newCalls{0};    // every form of global operator new
std::atomic<std::uint64_t> g_heapBlocks{0};  // malloc, calloc, realloc, aligned new

void* CountedNew(std::size_t size) {
    g_newCalls.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a non-null pointer even for size 0.
    if (void* block = std::malloc(size != 0 ? size : 1)) return block;
    throw std::bad_alloc();
}

void* CountedAlignedNew(std::size_t size, std::align_val_t alignment) {
    g_newCalls.fetch_add(1, std::memory_order_relaxed);
    g_heapBlocks.fetch_add(1, std::memory_order_relaxed);  // aligned_alloc is not intercepted
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment: size 20 with alignment 16 gives 35 / 16 * 16 = 32.
    // Size 0 stays 0, so the next line asks for one whole alignment unit instead.
    const std::size_t rounded = (size + align - 1) / align * align;  // aligned_alloc wants this
    if (void* block = std::aligned_alloc(align, rounded != 0 ? rounded : align)) return block;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return CountedNew(size);
}
void* operator new[](std::size_t size) {
    return CountedNew(size);
}
// A failed request becomes null instead of an exception, but it has been counted by then.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return CountedAlignedNew(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return CountedAlignedNew(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return CountedAlignedNew(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return CountedAlignedNew(size, align);
    } catch (...) {
        return nullptr;
    }
}
// free accepts blocks from both malloc and aligned_alloc, so every delete form can ignore size and
// alignment; null is a no-op.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}

// The C allocator is wrapped only on glibc without AddressSanitizer, which has its own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OY_BENCH_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define OY_BENCH_ASAN 1
#endif

#if defined(__GLIBC__) && !defined(OY_BENCH_ASAN)
// Tells callers whether the block count is meaningful; when false, it holds aligned new calls
// only.
constexpr bool kCountsMalloc = true;
extern "C" {
// glibc's own entry points: forwarding to them avoids recursion into the wrappers, and the
// unreplaced free can still release the blocks.
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;

void* malloc(std::size_t size) noexcept {
    g_heapBlocks.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    g_heapBlocks.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    // Counts each call, even one that shrinks a block or resizes it in place.
    g_heapBlocks.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
}
#else
constexpr bool kCountsMalloc = false;
#endif

namespace {

struct AllocationCount {
    std::uint64_t news = 0;
    std::uint64_t blocks = 0;

    static AllocationCount Now() {
        // Two separate loads, so another thread allocating in between may show in one figure only.
        return {g_newCalls.load(std::memory_order_relaxed),
                g_heapBlocks.load(std::memory_order_relaxed)};
    }
    // Subtract the earlier snapshot from the later one; the reverse wraps around, being unsigned.
    AllocationCount operator-(const AllocationCount& o) const {
        return {news - o.news, blocks - o.blocks};
    }
};

}  // namespace
