// The processor time a start costs, from exec to the first painted frame of the splash,
// against a bare Qt window of the splash's size: both measure themselves through the
// start-up probe, started in turn so that a busy moment weighs on both alike.
// Run under an X server (make bench starts a private Xvfb with a window manager):
//   torvelo_startup_bench PROGRAM     the figures
//   torvelo_startup_bench --bare      the bare window itself

#include "ui/shell/StartupProbe.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStarts = 7;

struct Start {
    double firstFrameMs = -1;
    double afterMs = -1;
};

// One start of `program`, with a home of its own so the program finds an empty data
// folder and never the user's.
Start measure(const QString &program, const QStringList &args, const QString &home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TORVELO_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.start(program, args);
    Start s;
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return s;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        if (words[0] == "first-frame-cpu-us")
            s.firstFrameMs = words[1].toDouble() / 1000;
        else if (words[0] == "one-second-later-cpu-us")
            s.afterMs = words[1].toDouble() / 1000;
    }
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

int bareWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(630, 335);  // the splash's size
    StartupProbe::watch(&window);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return bareWindow(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM | --bare\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> ours, bare, oursAfter, bareAfter;
    for (int i = 0; i < kStarts; ++i) {
        QTemporaryDir home;
        const Start p = measure(program, {}, home.path());
        const Start b = measure(self, {QStringLiteral("--bare")}, home.path());
        if (p.firstFrameMs < 0 || b.firstFrameMs < 0) {
            std::fprintf(stderr, "start-up bench: a start gave no figure (is there an X display?)\n");
            return 1;
        }
        ours.push_back(p.firstFrameMs);
        bare.push_back(b.firstFrameMs);
        oursAfter.push_back(p.afterMs - p.firstFrameMs);
        bareAfter.push_back(b.afterMs - b.firstFrameMs);
    }
    const double o = median(ours), b = median(bare);
    std::printf("%-45s %10.1f ms of processor time  (median of %d starts)\n", "exec to first splash frame", o, kStarts);
    std::printf("%-45s %10.1f ms of processor time\n", "exec to first frame, bare Qt window", b);
    std::printf("%-45s %10.2f     (goal 1.5 or less)\n", "start-up ratio, program to bare window", o / b);
    std::printf("%-45s %10.1f ms (bare window: %.1f ms)\n", "processor time in the second after", median(oursAfter),
                median(bareAfter));
    return 0;
}
