// The prode's table for a pool of 100, the most the program takes: reading every
// prediction (sixteen files each, replayed through the rules), and scoring them all
// against the real results.

#include "core/DataFolder.h"
#include "core/ProdePool.h"
#include "core/ProdeScoring.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>

using Report = std::function<void(const char *, int, const std::function<void()> &)>;

void benchProde(const Report &report)
{
    // Every participant predicts the tournament the data folder holds now.
    ProdePool pool;
    const QStringList files = QDir(DataFolder::path()).entryList({"torvelo*.txt"}, QDir::Files);
    for (int i = 0; i < ProdePool::kMaxParticipants; ++i) {
        Participant p;
        if (!pool.add(QStringLiteral("Participante %1").arg(i + 1), &p))
            return;
        QDir().mkpath(DataFolder::filePath(p.subfolder()));
        for (const QString &f : files)
            QFile::copy(DataFolder::filePath(f), DataFolder::filePath(p.subfolder() + QLatin1Char('/') + f));
    }
    std::vector<Prode::Picks> picks;
    report("prode: 100 predictions read from their files", 5,
           [&] { picks = Prode::picksOf(pool.participants()); });
    QStringList names;
    for (const Participant &p : pool.participants())
        names << p.name;
    report("prode: 100 predictions scored, table ranked", 50, [&] {
        const Prode::Settled real = Prode::Settled::of(TournamentSnapshot::fromFiles());
        (void)Prode::table(real, picks, names);
    });
    report("prode: table of 100 from the files (goal 50 ms)", 5, [&] { (void)Prode::PoolTable::read(pool); });
}
