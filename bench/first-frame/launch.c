/* Notes the time, then becomes the given program: see present_clock.c. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

/* Hands the program a CLOCK_MONOTONIC reading through PRESENT_CLOCK_START, which survives because
   execv keeps the process's environment; execv returns only when it fails, so the last two lines
   need no check. */
int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: launch PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char start[64];
    snprintf(start, sizeof start, "%.9f", (double)now.tv_sec + (double)now.tv_nsec / 1e9);
    setenv("PRESENT_CLOCK_START", start, 1);
    execv(argv[1], argv + 1);
    perror(argv[1]);
    return 127;
}
