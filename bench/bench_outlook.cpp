// The group outlook runs at every keystroke: its cost for one group at each stage,
// as the median of many runs (a single run is a few microseconds, below the noise).

#include "core/GroupOutlook.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using Report = std::function<void(const char *, int, const std::function<void()> &)>;

namespace {

void median(const char *what, const QStringList &typed)
{
    std::array<QString, 12> cells;
    for (int i = 0; i < typed.size(); ++i)
        cells[i] = typed[i];
    std::vector<double> runs;
    (void)computeOutlook('D', cells);  // warm up
    for (int i = 0; i < 301; ++i) {
        QElapsedTimer timer;
        timer.start();
        const GroupOutlook o = computeOutlook('D', cells);
        runs.push_back(timer.nsecsElapsed() / 1000.0);
        if (o.unplayedMatches < 0)
            std::puts("");
    }
    std::sort(runs.begin(), runs.end());
    std::printf("%-45s %10.1f us    (median of %zu; goal under 1000 us)\n", what, runs[runs.size() / 2], runs.size());
}

} // namespace

void benchOutlook()
{
    // 2006, group D in match order: 3-1, 0-1, 0-0, 2-0, 2-1, 1-1.
    const QStringList d = {"3", "1", "0", "1", "0", "0", "2", "0", "2", "1", "1", "1"};
    median("outlook, group before any match", {});
    median("outlook, group after matchday 1", d.mid(0, 4));
    median("outlook, group after matchday 2", d.mid(0, 8));
    median("outlook, group mid-last-round", d.mid(0, 10));
    // Every team level after two matchdays: the widest tie the search can meet.
    median("outlook, all level after matchday 2 (1-1 each)", QStringList(8, "1"));
    median("outlook, all level after matchday 1 (0-0 each)", QStringList(4, "0"));
}
