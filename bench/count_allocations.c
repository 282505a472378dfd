/* LD_PRELOAD shim that counts calls to malloc, calloc and realloc and prints the count at exit,
 * so a benchmark can show that the number of allocations does not grow with the track length. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static atomic_ulong allocations;
static void* (*real_malloc)(size_t);
static void* (*real_calloc)(size_t, size_t);
static void* (*real_realloc)(void*, size_t);

/* dlsym itself may call calloc before real_calloc is known: serve it from a small static pool. */
static char bootstrap[4096];
static size_t bootstrapUsed;

static void* Bootstrap(size_t size) {
    size = (size + 15) & ~(size_t)15;
    if (bootstrapUsed + size > sizeof bootstrap) return NULL;
    void* block = bootstrap + bootstrapUsed;
    bootstrapUsed += size;
    return block;
}

void* malloc(size_t size) {
    if (!real_malloc) real_malloc = (void* (*)(size_t))dlsym(RTLD_NEXT, "malloc");
    atomic_fetch_add(&allocations, 1);
    return real_malloc(size);
}

void* calloc(size_t count, size_t size) {
    if (!real_calloc) {
        static int resolving;
        if (resolving) return Bootstrap(count * size);
        resolving = 1;
        real_calloc = (void* (*)(size_t, size_t))dlsym(RTLD_NEXT, "calloc");
        resolving = 0;
    }
    atomic_fetch_add(&allocations, 1);
    return real_calloc(count, size);
}

void* realloc(void* block, size_t size) {
    if (!real_realloc) real_realloc = (void* (*)(void*, size_t))dlsym(RTLD_NEXT, "realloc");
    atomic_fetch_add(&allocations, 1);
    return real_realloc(block, size);
}

void free(void* block) {
    static void (*real_free)(void*);
    if ((char*)block >= bootstrap && (char*)block < bootstrap + sizeof bootstrap) return;
    if (!real_free) real_free = (void (*)(void*))dlsym(RTLD_NEXT, "free");
    real_free(block);
}

__attribute__((destructor)) static void Report(void) {
    char line[64];
    int length = snprintf(line, sizeof line, "allocations %lu\n", atomic_load(&allocations));
    if (write(2, line, (size_t)length) < 0) return;
}
