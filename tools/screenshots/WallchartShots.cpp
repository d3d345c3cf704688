/*
 * Renders the printed wallchart and the prode table to PNG files without opening any window, one
 * file for each sample data set. For each page it prepares the sample, paints onto a white image
 * of a fixed size and saves the image under the page's name. It then prints that file's path to
 * standard output.
 */
#include "tools/screenshots/WallchartShots.h"

#include "tools/screenshots/SampleData.h"
#include "core/TournamentSnapshot.h"
#include "core/ProdeScoring.h"
#include "ui/prode/ProdeTablePage.h"
#include "ui/wallchart/WallchartPage.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

namespace WallchartShots {

void renderAll(const QString &folder)
{
    using K = SampleData::Kind;
    const struct {
        const char *name;
        K sample;
    } pages[] = {{"planilla-vacia", K::None},
                 {"planilla-ultima-fecha", K::GroupsInLastRound},
                 {"planilla-a-medias", K::MidKnockout},
                 {"planilla-2006", K::Complete},
                 {"tabla-prode", K::ProdePool}};
    // 150 dots per inch: every word of the printed page readable at full size on screen.
    const QSize size(1754, 1240);
    for (const auto &page : pages) {
        SampleData::prepare(page.sample);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before
            // image.save runs below.
            QPainter painter(&image);
            // The prode sample alone paints the pool table, read from a freshly loaded pool. Every
            // other sample paints the wallchart from the tournament files.
            if (page.sample == K::ProdePool) {
                ProdePool pool;
                pool.load();
                ProdeTablePage::sheet(Prode::PoolTable::read(pool)).paint(painter, QRectF(image.rect()));
            } else {
                Wallchart::paint(painter, QRectF(image.rect()), TournamentSnapshot::fromFiles());
            }
        }
        const QString file = folder + QLatin1Char('/') + QLatin1String(page.name) + QStringLiteral(".png");
        image.save(file);
        std::printf("%s\n", qPrintable(file));
    }
}

} // namespace WallchartShots
