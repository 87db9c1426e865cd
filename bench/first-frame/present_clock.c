/* Measures how long `loolines play` takes to show its first frame, from outside the game: run
 * the game through `launch` (below), which notes the time just before exec, with this library
 * preloaded; the first SDL_RenderPresent that returns prints the time since then.
 *
 *   cc -O2 -shared -fPIC -o present_clock.so present_clock.c -ldl
 *   cc -O2 -o launch launch.c
 *   LD_PRELOAD=./present_clock.so ./launch build/app/loolines play --frames 1
 *
 * Prints "first frame presented after N.N ms" on standard error. With PRESENT_CLOCK_LONGEST set
 * it also prints, when the process exits, the longest wait between two frames after the first:
 * "frames N, longest frame F ms (after frame K)" (tests/hostile looks for frozen frames so). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

static double last = 0.0;
static double longest = 0.0;
static long frames = 0;
static long longestAfter = 0;

static double Seconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*) = NULL;
    if (real == NULL) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (real != NULL) real(renderer);
    const double now = Seconds();
    if (frames > 0 && now - last > longest) {
        longest = now - last;
        longestAfter = frames;
    }
    last = now;
    if (frames++ > 0) return;
    const char* start = getenv("PRESENT_CLOCK_START");
    if (start != NULL) fprintf(stderr, "first frame presented after %.1f ms\n", (Seconds() - atof(start)) * 1000.0);
}

__attribute__((destructor)) static void ReportLongest(void) {
    if (getenv("PRESENT_CLOCK_LONGEST") == NULL) return;
    fprintf(stderr, "frames %ld, longest frame %.1f ms (after frame %ld)\n", frames, longest * 1000.0, longestAfter);
}
