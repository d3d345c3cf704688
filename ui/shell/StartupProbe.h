#pragma once
// A seam for timing the start: with TORVELO_STARTUP_PROBE set in the environment, a
// program writes to standard output the processor time (user + system) it has used
// once the first frame of its first window has reached the display, and again one
// second later, then ends through its own closing (exit, which no window can refuse,
// as the splash refuses to close). The benchmark sets it, for the program and for
// a bare Qt window alike; without it nothing here does anything.
//   first-frame-cpu-us 41230
//   one-second-later-cpu-us 45310
// Header only, so that the bare window measures itself with the very same code.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

namespace StartupProbe {

inline bool enabled() { return qEnvironmentVariableIsSet("TORVELO_STARTUP_PROBE"); }

inline long long cpuMicroseconds()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000LL + used.ru_utime.tv_usec + used.ru_stime.tv_usec;
}

inline void report(const char *what)
{
    std::printf("%s %lld\n", what, cpuMicroseconds());
    std::fflush(stdout);
}

// Watches `window` for its first paint. The report waits for the event loop's next
// turn: the painted frame is sent to the display after the paint events, not during.
inline void watch(QWidget *window)
{
    if (!enabled())
        return;
    class FirstPaint final : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == parent() && event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, qApp, [] {
                    report("first-frame-cpu-us");
                    QTimer::singleShot(1000, qApp, [] {
                        report("one-second-later-cpu-us");
                        QCoreApplication::exit(0);
                    });
                });
            }
            return false;
        }
    };
    window->installEventFilter(new FirstPaint(window));
}

} // namespace StartupProbe
