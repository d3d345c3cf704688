/*
 * Lays out and draws the wallchart page, with positions given in millimetres. It draws a header
 * band, eight group tables in two rows of four and a footer line. paint runs these together with
 * the knockout, outlook notes and podium drawn elsewhere. onPage scales the page to fit any
 * target, keeps its proportions, fills the paper and then runs the drawing. The font, text, flag
 * and rule helpers serve every part of the page. outlookMarkArea and rowNameArea repeat
 * paintTable's geometry so that other code can find the same boxes, and the Wallchart wrappers
 * pass those areas on in millimetres.
 */
#include "ui/wallchart/WallchartPage.h"

#include "ui/widgets/Fonts.h"
#include "core/GroupOutlook.h"
#include "ui/widgets/OutlookMark.h"
#include "core/TournamentSnapshot.h"
#include "ui/wallchart/WallchartDrawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace WallchartDrawing {

namespace {

// Four tables to a row, two rows, under the title band.
constexpr double kGroupsTop = 24.5;
constexpr double kTableGap = 3;
// The page width minus both margins and the three gaps between tables, split four ways.
constexpr double kTableWidth = (kPageWidthMm - 2 * kMargin - 3 * kTableGap) / 4;
constexpr double kBarHeight = 4.6;
constexpr double kRowHeight = 4.2;
constexpr double kResultHeight = 2.7;
// Made of the bar, four team rows, a 0.8 mm gap, six result lines and a 0.8 mm foot.
constexpr double kTableHeight = kBarHeight + 4 * kRowHeight + 0.8 + 6 * kResultHeight + 0.8;
constexpr double kRowGap = 2.5;
constexpr double kFigureWidth = 4.0;
constexpr double kMarkSize = 3.0;     // the outlook mark at the end of the name column
constexpr double kMarkGap = 0.7;      // between the mark and the first figure

// Groups 0–3 fill the top row and groups 4–7 the bottom row. For example, g = 5 gives column 1,
// row 1.
double tableX(int g) { return kMargin + (g % 4) * (kTableWidth + kTableGap); }
double tableY(int g) { return kGroupsTop + (g / 4) * (kTableHeight + kRowGap); }
// The figures block is kStatCount columns of 4 mm each, ending 1 mm inside the table's right edge.
double figuresLeftOf(double x) { return x + kTableWidth - 1 - kStatCount * kFigureWidth; }


// "9 de Junio - 13:00 Hs." -> "9 de Junio": the day is enough beside a group result.
QString dayOf(const QString &dateTime) { return dateTime.section(QStringLiteral(" - "), 0, 0); }

void paintTable(QPainter &p, const GroupTable &table, double x, double y)
{
    const double w = kTableWidth;
    const double figuresLeft = figuresLeftOf(x);
    // The mark sits just left of the figures, and the name column stops 0.5 mm short of it.
    const double markLeft = figuresLeft - kMarkGap - kMarkSize;
    // The outlook is computed again from the typed cells for each table.
    const GroupOutlook outlook = computeOutlook(table.group, table.cells);
    // Title bar with the figures' column heads.
    const QRectF bar = area(x, y, w, kBarHeight);
    QLinearGradient band(bar.topLeft(), bar.bottomLeft());
    band.setColorAt(0, Palette::NightLight);
    band.setColorAt(1, Palette::Night);
    p.fillRect(bar, band);
    text(p, area(x + 1.5, y, 30, kBarHeight), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("GRUPO %1").arg(QLatin1Char(table.group)), font(8, true), Palette::Gold);
    for (int f = 0; f < kStatCount; ++f)
        text(p, area(figuresLeft + f * kFigureWidth, y, kFigureWidth, kBarHeight), Qt::AlignCenter,
             GroupSheet::statHeading(Stat(f)), font(5.2, true), Palette::Gold);

    // The four teams in ranked order.
    for (int r = 0; r < 4; ++r) {
        const TableRow &row = table.rows[r];
        const double ry = y + kBarHeight + r * kRowHeight;
        // Odd ranks get the stripe colour, which alternates the rows.
        p.fillRect(area(x, ry, w, kRowHeight), r % 2 ? kStripe : kPaper);
        text(p, area(x + 0.4, ry, 2.8, kRowHeight), Qt::AlignCenter, QString::number(r + 1), font(6, true), kMuted);
        flag(p, row.team->flagKey, area(x + 3.6, ry + 0.45, 4.4, 3.3));
        text(p, area(x + 9, ry, markLeft - x - 9.5, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
             row.team->groupScreenName, font(7, true), Palette::Ink);
        OutlookMarks::paint(p, area(markLeft, ry + (kRowHeight - kMarkSize) / 2, kMarkSize, kMarkSize),
                            outlook.of(row.team->position).state);
        for (int f = 0; f < kStatCount; ++f) {
            // The points column is drawn larger, bold and in its own colour.
            const bool points = f == int(Stat::PUN);
            text(p, area(figuresLeft + f * kFigureWidth, ry, kFigureWidth, kRowHeight), Qt::AlignCenter,
                 QString::number(row.figures.values[f]), font(points ? 7 : 6.5, points), points ? kPoints : Palette::Ink);
        }
    }
    const double resultsTop = y + kBarHeight + 4 * kRowHeight + 0.8;
    // The rule runs through the middle of the 0.8 mm gap between the rows and the results.
    rule(p, QPointF(mm(x), mm(resultsTop - 0.4)), QPointF(mm(x + w), mm(resultsTop - 0.4)), Palette::GoldDeep, 0.25);

    // The six matches with their scores as typed; unplayed ones keep an empty place.
    int n = 0;
    for (const GroupMatch &m : TournamentData::matchesOfGroup(table.group)) {
        // n places each match one result line below the one before, in the order matchesOfGroup
        // gives.
        const double ry = resultsTop + n++ * kResultHeight;
        const QString &home = table.cells[m.homeCell];
        const QString &away = table.cells[m.awayCell];
        // cmp stays 0 unless both scores are typed, so no name is bold for an unplayed or
        // half-typed match. A positive cmp bolds the home team and a negative one the away team.
        int cmp = 0;
        if (!home.isEmpty() && !away.isEmpty())
            cmp = GroupSheet::compareScores(home, away);
        text(p, area(x + 1.5, ry, 11, kResultHeight), Qt::AlignLeft | Qt::AlignVCenter, dayOf(m.dateTime), font(5.3, false),
             kMuted);
        const TeamEntry &h = TournamentData::team(table.group, m.homePosition);
        const TeamEntry &a = TournamentData::team(table.group, m.awayPosition);
        text(p, area(x + 12.5, ry, 21, kResultHeight), Qt::AlignRight | Qt::AlignVCenter, h.groupScreenName,
             font(6.2, cmp > 0), Palette::Ink);
        const QFont score = font(6.2, true);
        text(p, area(x + 34, ry, 3.6, kResultHeight), Qt::AlignRight | Qt::AlignVCenter, home, score, Palette::Ink);
        text(p, area(x + 37.6, ry, 2.2, kResultHeight), Qt::AlignCenter, QStringLiteral("–"), score,
             home.isEmpty() && away.isEmpty() ? kFaint : Palette::Ink);
        text(p, area(x + 39.8, ry, 3.6, kResultHeight), Qt::AlignLeft | Qt::AlignVCenter, away, score, Palette::Ink);
        text(p, area(x + 44, ry, w - 45, kResultHeight), Qt::AlignLeft | Qt::AlignVCenter, a.groupScreenName,
             font(6.2, cmp < 0), Palette::Ink);
    }

    // The outline is drawn last so it lies over the row fills.
    p.setPen(QPen(Palette::GoldDeep, mm(0.3)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(area(x, y, w, kTableHeight), mm(0.8), mm(0.8));
}

} // namespace

QFont font(double points, bool bold)
{
    // Only the family and weight come from the base font; the size is replaced on the next line.
    QFont f = Fonts::font(9, bold);
    // Sizes in page units, not in the device's points: the page is scaled as a whole.
    f.setPixelSize(qMax(1, qRound(points * 25.4 / 72.0 * kUnitsPerMm)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void text(QPainter &p, const QRectF &r, int flags, const QString &t, const QFont &f, const QColor &colour)
{
    if (t.isEmpty())
        return;
    QFont shown = f;
    QFontMetricsF metrics(shown);
    const double width = metrics.horizontalAdvance(t);
    // Too-wide text first shrinks, but never below 75 % of its size, and whatever still overflows
    // is elided. For example, at 20 px with a width of 120 in a box of 80, floor(13.3) = 13 loses
    // to ceil(15) = 15.
    if (width > r.width() && width > 0) {
        const int px = shown.pixelSize();
        shown.setPixelSize(qMax(qCeil(px * 0.75), qFloor(px * r.width() / width)));
        metrics = QFontMetricsF(shown);
    }
    p.setFont(shown);
    p.setPen(colour);
    p.drawText(r, flags, metrics.elidedText(t, Qt::ElideRight, r.width()));
}

void flag(QPainter &p, const QString &flagKey, const QRectF &r)
{
    // With no resource for the key, neither the picture nor its frame is drawn.
    if (Art::flagResource(flagKey).isEmpty())
        return;
    // Each flag is one cached picture, as fine as the largest box needs at 300 dpi, and
    // the same picture at every showing: a PDF then stores it once, where vector flags
    // were written out again at each showing and made up most of the file. Pictures
    // stored without loss, as flags are flat colours that compress to little.
    static const QSize kFlagPicture(qRound(9 / 25.4 * 300), qRound(6.75 / 25.4 * 300));
    // save and restore keep the lossless hint to the flag picture alone; the thin translucent
    // frame is drawn afterwards.
    p.save();
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.drawPixmap(r, Art::flag(flagKey, kFlagPicture, 1.0), QRectF(QPointF(0, 0), QSizeF(kFlagPicture)));
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 110), mm(0.1)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void rule(QPainter &p, const QPointF &a, const QPointF &b, const QColor &colour, double widthMm)
{
    // Flat caps make the line end exactly at its two points.
    p.setPen(QPen(colour, mm(widthMm), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// Covers both rows of tables and the gap between them.
QRectF groupsArea() { return {kMargin, kGroupsTop, kPageWidthMm - 2 * kMargin, 2 * kTableHeight + kRowGap}; }

void paintHeader(QPainter &p, const QString &subtitle)
{
    const QRectF band = area(kMargin, kMargin, kPageWidthMm - 2 * kMargin, 15);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, Palette::Night);
    g.setColorAt(1, Palette::NightDeep);
    p.fillRect(band, g);
    // The Germany banner with the tournament's name in its panel, as on the finals screen.
    const double bx = kMargin + 0.5, by = kMargin + 0.5, scale = 40.5 / 260;
    Art::draw(p, Art::artResource(QStringLiteral("banner-germany")), area(bx, by, 260 * scale, 90 * scale));
    text(p, area(bx + 150 * scale, by + 10 * scale, 106 * scale, 35 * scale), Qt::AlignHCenter | Qt::AlignBottom,
         QStringLiteral("Mundial"), font(6.5, true), Palette::Gold);
    text(p, area(bx + 150 * scale, by + 45 * scale, 106 * scale, 35 * scale), Qt::AlignHCenter | Qt::AlignTop,
         QStringLiteral("Alemania 2006"), font(6.5, true), Palette::Gold);
    Art::draw(p, Art::artResource(QStringLiteral("banner-trophy")),
              area(kPageWidthMm - kMargin - 41, kMargin + 0.5, 40.5, 14));
    // The title is centred between 60 mm clear on each side, leaving room for the banner and the
    // trophy.
    text(p, area(60, kMargin + 0.8, kPageWidthMm - 120, 8.8), Qt::AlignCenter, QStringLiteral("Torvelo Alemania 2006"),
         font(21, true), Palette::Gold);
    text(p, area(60, kMargin + 9.6, kPageWidthMm - 120, 4.4), Qt::AlignCenter,
         subtitle.isEmpty()
             ? QStringLiteral("Planilla del Mundial: fase de grupos, llave final y podio · horarios de Argentina")
             : subtitle,
         font(7.5, false), Qt::white);
    rule(p, band.bottomLeft(), band.bottomRight(), Palette::GoldDeep, 0.6);
}

void paintGroups(QPainter &p, const TournamentSnapshot &s)
{
    for (int g = 0; g < TournamentData::kGroupCount; ++g)
        paintTable(p, s.groups[g], tableX(g), tableY(g));
}

QRectF outlookMarkArea(int group, int rank)
{
    const double x = tableX(group);
    // Repeats paintTable's arithmetic for the mark and the row, so a layout change there must be
    // made here too.
    return {figuresLeftOf(x) - kMarkGap - kMarkSize, tableY(group) + kBarHeight + rank * kRowHeight
                                                        + (kRowHeight - kMarkSize) / 2, kMarkSize, kMarkSize};
}

QRectF rowNameArea(int group, int rank)
{
    const double x = tableX(group);
    // The width matches the name box in paintTable, ending 0.5 mm before the mark.
    return {x + 9, tableY(group) + kBarHeight + rank * kRowHeight, figuresLeftOf(x) - kMarkGap - kMarkSize - x - 9.5,
            kRowHeight};
}

void onPage(QPainter &p, const QRectF &target, const std::function<void(QPainter &)> &draw)
{
    const QSizeF page(mm(kPageWidthMm), mm(kPageHeightMm));
    // The smaller ratio wins, so a target wider than the page's proportions is limited by its
    // height and centred across.
    const double scale = qMin(target.width() / page.width(), target.height() / page.height());
    p.save();
    // Moving to the target's centre, scaling, then moving back half a page centres the page inside
    // the target.
    p.translate(target.center());
    p.scale(scale, scale);
    p.translate(-page.width() / 2, -page.height() / 2);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The paper is filled after the transform, so only the page's own rectangle is painted.
    p.fillRect(QRectF(QPointF(0, 0), page), kPaper);
    draw(p);
    p.restore();
}

void paintFooter(QPainter &p)
{
    const double y = kPageHeightMm - kMargin - 2.6;
    const QFont small = font(5.2, false);
    const QString abbreviations =
        QStringLiteral("J: jugados · G: ganados · E: empatados · P: perdidos · GF: goles a favor · GC: goles en contra · "
                       "Dif: diferencia · Ptos: puntos · TE: tiempo extra · pen.: penales");
    text(p, area(kMargin, y, 200, 2.6), Qt::AlignLeft | Qt::AlignVCenter, abbreviations, small, kMuted);
    // The key to the table marks goes on in the same line, after the abbreviations.
    paintOutlookKey(p, kMargin + QFontMetricsF(small).horizontalAdvance(abbreviations) / kUnitsPerMm + 5, y, 2.6);
    // The credit line is right-aligned in the last 80 mm of the line.
    text(p, area(kPageWidthMm - kMargin - 80, y, 80, 2.6), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Torvelo Alemania 2006 · Quelmar Software"), small, kMuted);
}

} // namespace WallchartDrawing

namespace Wallchart {

QSizeF pageSizeMm() { return {WallchartDrawing::kPageWidthMm, WallchartDrawing::kPageHeightMm}; }

QRectF podiumAreaMm() { return WallchartDrawing::podiumArea(); }

QRectF outlookMarkAreaMm(int group, int rank) { return WallchartDrawing::outlookMarkArea(group, rank); }

QRectF rowNameAreaMm(int group, int rank) { return WallchartDrawing::rowNameArea(group, rank); }

QRectF outlookNotesAreaMm(bool right) { return WallchartDrawing::outlookNotesArea(right); }

void paint(QPainter &painter, const QRectF &target, const TournamentSnapshot &snapshot, const QString &subtitle)
{
    using namespace WallchartDrawing;
    // The calls run in order, so later layers paint over earlier ones. Capturing by reference
    // works because onPage calls draw before it returns.
    onPage(painter, target, [&snapshot, &subtitle](QPainter &p) {
        paintHeader(p, subtitle);
        paintGroups(p, snapshot);
        paintKnockout(p, snapshot);
        paintOutlookNotes(p, snapshot);
        paintPodium(p, snapshot);
        paintFooter(p);
    });
}

} // namespace Wallchart
