/* A slow disk, from outside the game: preloaded, every fsync and fdatasync first sleeps for
 * SLOW_FSYNC_MS milliseconds (default 100), as a busy or failing disk makes them wait.
 *
 *   cc -O2 -shared -fPIC -o slow_fsync.so slow_fsync.c -ldl
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

static void Wait(void) {
    const char* text = getenv("SLOW_FSYNC_MS");
    const long ms = text != NULL ? atol(text) : 100;
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, NULL);
}

int fsync(int fd) {
    static int (*real)(int) = NULL;
    if (real == NULL) *(void**)&real = dlsym(RTLD_NEXT, "fsync");
    Wait();
    return real(fd);
}

int fdatasync(int fd) {
    static int (*real)(int) = NULL;
    if (real == NULL) *(void**)&real = dlsym(RTLD_NEXT, "fdatasync");
    Wait();
    return real(fd);
}
