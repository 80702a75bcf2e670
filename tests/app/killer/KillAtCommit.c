// Preloaded into the game by the kill harness (tests/app/KillRestartTest.cpp). Every commit
// point of the saves is numbered: just before and just after each preference commit, and just
// before and after each file replacement. With TINYARK_KILL_AT=N the process kills itself at
// point N; with TINYARK_COMMIT_POINTS=FILE it writes how many points the run passed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static long passed = 0;
static long target = -1;

__attribute__((constructor)) static void Setup(void) {
  const char* at = getenv("TINYARK_KILL_AT");
  if (at && *at) target = strtol(at, NULL, 10);
}

__attribute__((destructor)) static void Report(void) {
  const char* file = getenv("TINYARK_COMMIT_POINTS");
  if (!file || !*file) return;
  FILE* f = fopen(file, "w");
  if (!f) return;
  fprintf(f, "%ld\n", passed);
  fclose(f);
}

static void Point(void) {
  if (passed++ == target) raise(SIGKILL);
}

int sqlite3_step(sqlite3_stmt* st) {
  static int (*real)(sqlite3_stmt*) = NULL;
  if (!real) real = (int (*)(sqlite3_stmt*))dlsym(RTLD_NEXT, "sqlite3_step");
  const char* sql = sqlite3_sql(st);
  const int commit = sql && strcmp(sql, "COMMIT") == 0;
  if (commit) Point();
  const int rc = real(st);
  if (commit) Point();
  return rc;
}

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*) = NULL;
  if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  Point();
  const int rc = real(from, to);
  Point();
  return rc;
}
