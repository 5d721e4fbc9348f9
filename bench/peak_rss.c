/* Runs a program and reports its peak resident memory and processor time.
 *
 *   peak_rss REPORT PROGRAM [ARG...]
 *
 * Writes "maxrss_kib user_s system_s status" into the file REPORT.  The
 * program is forked from this small process, so its peak is its own: a child
 * started straight from the benchmark's Python process counts the Python
 * process's own high-water mark as its peak. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: peak_rss REPORT PROGRAM [ARG...]\n");
    return 2;
  }
  pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  struct rusage ru;
  if (wait4(pid, &status, 0, &ru) < 0) return 2;
  FILE* f = fopen(argv[1], "w");
  if (!f) return 2;
  fprintf(f, "%ld %.6f %.6f %d\n", ru.ru_maxrss, ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6,
          ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6, status);
  fclose(f);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
