/* Preloaded into the game by the idle benchmark: counts the frames it presents, in an
   8-byte file the benchmark reads while the game runs (ROLLWICK_PRESENT_COUNTER). Works on
   any build of the game, so a figure from before a change compares with one after it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static volatile uint64_t* counter;

static void Open(void) {
    const char* path = getenv("ROLLWICK_PRESENT_COUNTER");
    if (!path) return;
    int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0) return;
    if (ftruncate(fd, sizeof(uint64_t)) == 0) {
        void* p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) counter = (volatile uint64_t*)p;
    }
    close(fd);
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) {
        real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
        Open();
    }
    if (counter) __atomic_add_fetch(counter, 1, __ATOMIC_RELAXED);
    real(renderer);
}
