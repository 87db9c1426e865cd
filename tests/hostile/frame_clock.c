/* Measures, from outside the game, the longest wait between two frames: preloaded into
 * `loolines play`, it notes the time of every SDL_RenderPresent and, when the process exits,
 * prints "frames N, longest frame F ms (after frame K)" on standard error. The first frame,
 * which includes the start-up, is not counted.
 *
 *   cc -O2 -shared -fPIC -o frame_clock.so frame_clock.c -ldl
 *   LD_PRELOAD=./frame_clock.so build/app/loolines play --frames 300
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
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
    ++frames;
}

__attribute__((destructor)) static void Report(void) {
    fprintf(stderr, "frames %ld, longest frame %.1f ms (after frame %ld)\n", frames, longest * 1000.0, longestAfter);
}
