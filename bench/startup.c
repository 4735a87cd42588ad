// Start-up of a program on an X display: the time from exec to its first top-level window being
// mapped, to the first damage on that window after the map, and to the last damage before the
// window stays still for 100 ms (settled); the peak RSS of the finished process. Runs several
// programs alternately, so that a slow phase of the machine hits them all.
//
//   startup_bench [-n RUNS] [-w WARMUP] -- LABEL PROGRAM [ARGS...] [-- LABEL PROGRAM [ARGS...]]...
//
// Once painted (first damage, then 100 ms without damage, at most 2 s) a program gets SIGTERM.
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxPrograms = 12, kMaxRuns = 1000, kMaxWindows = 256 };
static const double kStartTimeoutMs = 15000, kQuietMs = 100, kPaintCapMs = 2000, kExitTimeoutMs = 3000;

typedef struct {
  const char* label;
  char** argv;
  double mapMs[kMaxRuns], damageMs[kMaxRuns], settledMs[kMaxRuns];
  long rssKb[kMaxRuns];
  int runs;
} Program;

typedef struct {
  double mapMs, damageMs, settledMs;
  long rssKb;
} Sample;

static Display* display;
static int damageEvent;

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ignoreXErrors(Display* d, XErrorEvent* e) { return 0; }  // windows vanish under us

// Waits for the next X event at most until `deadline`; returns 0 on timeout.
static int nextEvent(XEvent* event, double deadline) {
  while (!XPending(display)) {
    double left = deadline - nowMs();
    if (left <= 0) return 0;
    struct pollfd p = {ConnectionNumber(display), POLLIN, 0};
    poll(&p, 1, (int)(left + 1));
  }
  XNextEvent(display, event);
  return 1;
}

static pid_t spawn(char** argv) {
  pid_t pid = fork();
  if (pid == 0) {
    int quiet = open("/dev/null", O_WRONLY);  // their chatter would mix with the figures
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execvp(argv[0], argv);
    _exit(127);
  }
  return pid;
}

// Ends the program and collects its peak RSS.
static long finish(pid_t pid) {
  struct rusage usage;
  int status;
  kill(pid, SIGTERM);
  double deadline = nowMs() + kExitTimeoutMs;
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (nowMs() > deadline) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    usleep(1000);
  }
  return usage.ru_maxrss;
}

// One start of the program; returns 0 if it showed no window in time.
static int measure(char** argv, Sample* sample) {
  Window root = DefaultRootWindow(display);
  Damage damages[kMaxWindows];
  int damageCount = 0;
  Window mapped = None;
  double mappedAt = 0, damagedAt = 0, lastDamage = 0;

  XSync(display, True);
  double start = nowMs();
  pid_t pid = spawn(argv);
  double deadline = start + kStartTimeoutMs;
  XEvent e;
  for (;;) {
    if (damagedAt && nowMs() - lastDamage >= kQuietMs) break;
    double limit = damagedAt ? lastDamage + kQuietMs : deadline;
    if (damagedAt && limit > damagedAt + kPaintCapMs) limit = damagedAt + kPaintCapMs;
    if (!nextEvent(&e, limit)) {
      if (damagedAt) break;
      fprintf(stderr, "%s: no window painted within %.0f ms\n", argv[0], kStartTimeoutMs);
      finish(pid);
      return 0;
    }
    double t = nowMs();
    if (e.type == CreateNotify && e.xcreatewindow.parent == root && damageCount < kMaxWindows) {
      // Watched from its creation, so that no drawing right after the map slips by.
      damages[damageCount++] = XDamageCreate(display, e.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect && mapped == None) {
      mapped = e.xmap.window;
      mappedAt = t;
    } else if (e.type == damageEvent + XDamageNotify) {
      XDamageNotifyEvent* d = (XDamageNotifyEvent*)&e;
      XDamageSubtract(display, d->damage, None, None);
      if (mapped != None && d->drawable == mapped) {
        if (!damagedAt) damagedAt = t;
        lastDamage = t;
      }
    }
  }
  sample->mapMs = mappedAt - start;
  sample->damageMs = damagedAt - start;
  sample->settledMs = lastDamage - start;
  sample->rssKb = finish(pid);
  for (int i = 0; i < damageCount; ++i) XDamageDestroy(display, damages[i]);
  XSync(display, True);
  return 1;
}

static int compareDoubles(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

typedef struct {
  double median, min, max;
} Summary;

static Summary summarise(const double* values, int n) {
  double sorted[kMaxRuns];
  memcpy(sorted, values, n * sizeof *values);
  qsort(sorted, n, sizeof *sorted, compareDoubles);
  Summary s = {n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2, sorted[0], sorted[n - 1]};
  return s;
}

static Summary summariseRss(const Program* p) {
  double mb[kMaxRuns];
  for (int i = 0; i < p->runs; ++i) mb[i] = p->rssKb[i] / 1024.0;
  return summarise(mb, p->runs);
}

static void printSummary(Summary s) { printf("   %7.1f %7.1f %7.1f", s.median, s.min, s.max); }

static void report(Program* programs, int count) {
  printf("%-9s %4s   %-23s   %-23s   %-23s   %-23s\n", "", "", "mapped (ms)", "first damage (ms)", "settled (ms)",
         "peak RSS (MiB)");
  printf("%-9s %4s", "program", "runs");
  for (int i = 0; i < 4; ++i) printf("   %7s %7s %7s", "median", "min", "max");
  printf("\n");
  for (int i = 0; i < count; ++i) {
    Program* p = &programs[i];
    printf("%-9s %4d", p->label, p->runs);
    if (!p->runs) {
      printf("   (no successful run)\n");
      continue;
    }
    printSummary(summarise(p->mapMs, p->runs));
    printSummary(summarise(p->damageMs, p->runs));
    printSummary(summarise(p->settledMs, p->runs));
    printSummary(summariseRss(p));
    printf("\n");
  }
  Program* first = &programs[0];
  if (!first->runs) return;
  for (int i = 1; i < count; ++i) {
    Program* p = &programs[i];
    if (!p->runs) continue;
    printf("ratio %s/%s (medians): mapped %.2f, first damage %.2f, settled %.2f, peak RSS %.2f\n", first->label,
           p->label, summarise(first->mapMs, first->runs).median / summarise(p->mapMs, p->runs).median,
           summarise(first->damageMs, first->runs).median / summarise(p->damageMs, p->runs).median,
           summarise(first->settledMs, first->runs).median / summarise(p->settledMs, p->runs).median,
           summariseRss(first).median / summariseRss(p).median);
  }
}

static void usage(void) {
  fprintf(stderr, "usage: startup_bench [-n RUNS] [-w WARMUP] -- LABEL PROGRAM [ARGS...] [-- LABEL PROGRAM [ARGS...]]...\n");
  exit(2);
}

int main(int argc, char** argv) {
  int runs = 10, warmup = 1, i = 1;
  for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
    if (!strcmp(argv[i], "-n") && i + 1 < argc) runs = atoi(argv[++i]);
    else if (!strcmp(argv[i], "-w") && i + 1 < argc) warmup = atoi(argv[++i]);
    else usage();
  }
  if (runs < 1 || runs > kMaxRuns || warmup < 0) usage();

  static Program programs[kMaxPrograms];
  int count = 0;
  while (i < argc) {  // at a "--"
    argv[i++] = NULL;  // ends the previous program's argument vector
    if (i + 1 >= argc || count == kMaxPrograms) usage();
    programs[count].label = argv[i];
    programs[count].argv = &argv[i + 1];
    ++count;
    while (i < argc && strcmp(argv[i], "--") != 0) ++i;
  }
  if (!count) usage();

  display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "startup_bench: cannot open display\n");
    return 1;
  }
  int damageError;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    fprintf(stderr, "startup_bench: the X server has no Damage extension\n");
    return 1;
  }
  XSetErrorHandler(ignoreXErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  int failures = 0;
  for (int round = 0; round < warmup + runs; ++round)
    for (int p = 0; p < count; ++p) {
      Sample s;
      if (!measure(programs[p].argv, &s)) {
        ++failures;
        continue;
      }
      if (round < warmup) continue;
      Program* program = &programs[p];
      program->mapMs[program->runs] = s.mapMs;
      program->damageMs[program->runs] = s.damageMs;
      program->settledMs[program->runs] = s.settledMs;
      program->rssKb[program->runs] = s.rssKb;
      ++program->runs;
    }
  report(programs, count);
  XCloseDisplay(display);
  return failures ? 1 : 0;
}
