/*
 * Draws the prode's ranking onto one page for the wallchart's print and export commands. sheet
 * wraps a copy of the table in a painting callback, onPage prepares the page, and paintPage lays
 * out the heading, the ranked rows and the scheme of points. paintColumn draws each block of rows
 * under its own header strip. Up to 25 rows share one column; more are split into two side-by-side
 * columns with one shared row height. Page positions go through the wallchart's area, mm and rule
 * helpers.
 */
#include "ui/prode/ProdeTablePage.h"

#include "core/ProdeScoring.h"
#include "ui/prode/ProdeColumns.h"
#include "ui/wallchart/WallchartDrawing.h"

#include <QPainter>

using namespace WallchartDrawing;

namespace {

// Top edge of the column header strip; every row is placed below it.
constexpr double kTop = 33;
// Height kept free at the page's foot for the "since" line and the scheme of points.
constexpr double kSchemeHeight = 14;
// Most rows the right-hand column takes when the table is split; the left column takes the rest.
constexpr int kRowsPerColumn = 50;
// Up to this many participants fit in one column; one more switches to two.
constexpr int kOneColumnRows = 25;
// Widths of the columns but the name's, in millimetres.
constexpr double kWidths[ProdeColumns::Count] = {11, 0, 15, 15, 15, 13, 17, 15};

// Draws rows first to first+count-1 of t in a block at x, w wide. The name column gets whatever w
// leaves after the fixed widths, which add up to 101 mm, so a block 130 mm wide leaves the name 29
// mm.
void paintColumn(QPainter &p, const Prode::PoolTable &t, int first, int count, double x, double w, double rowHeight)
{
    // Name's slot in kWidths is zero, so this sum covers only the other columns.
    double fixed = 0;
    for (double width : kWidths)
        fixed += width;
    double widths[ProdeColumns::Count];
    for (int c = 0; c < ProdeColumns::Count; ++c)
        widths[c] = c == ProdeColumns::Name ? w - fixed : kWidths[c];
    const double headHeight = 5.5;
    p.fillRect(area(x, kTop, w, headHeight), Palette::Night);
    // Rows of 4 mm or less get 6.5-point text so it still fits the crowded rows.
    const QFont body = font(rowHeight > 4 ? 8 : 6.5), bold = font(rowHeight > 4 ? 8 : 6.5, true);
    double cx = x;
    for (int c = 0; c < ProdeColumns::Count; ++c) {
        const int align = c == ProdeColumns::Name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        // Each cell's text is inset 1 mm on both sides of its column.
        text(p, area(cx + 1, kTop, widths[c] - 2, headHeight), align, ProdeColumns::heading(c), font(6.5, true),
             Palette::Gold);
        cx += widths[c];
    }
    for (int i = 0; i < count; ++i) {
        // The caller must keep first + count within t.rows, because the index is not checked.
        const Prode::Standing &row = t.rows[std::size_t(first + i)];
        const double y = kTop + headHeight + i * rowHeight;
        // Even rows are drawn on paper and odd rows on the stripe colour.
        p.fillRect(area(x, y, w, rowHeight), i % 2 ? kStripe : kPaper);
        cx = x;
        for (int c = 0; c < ProdeColumns::Count; ++c) {
            const int align = c == ProdeColumns::Name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            const bool strong = c == ProdeColumns::Points || c == ProdeColumns::Name;
            text(p, area(cx + 1, y, widths[c] - 2, rowHeight), align, ProdeColumns::text(t, row, c),
                 strong ? bold : body, c == ProdeColumns::Points ? kPoints : Palette::Ink);
            cx += widths[c];
        }
    }
    // A faint closing rule under the last row; with count 0 it sits right under the header.
    rule(p, {mm(x), mm(kTop + headHeight + count * rowHeight)}, {mm(x + w), mm(kTop + headHeight + count * rowHeight)},
         kFaint, 0.2);
}

// Lays out the whole page. Even with no participants the header strip and the scheme are still
// drawn, under the notice.
void paintPage(QPainter &p, const Prode::PoolTable &t)
{
    paintHeader(p, QStringLiteral("Tabla del Prode: puntos de cada pronóstico ante los resultados reales"));
    text(p, area(kMargin, 24, kPageWidthMm - 2 * kMargin, 6), Qt::AlignCenter, QStringLiteral("Tabla del Prode"),
         font(13, true), Palette::Ink);
    const int n = int(t.rows.size());
    if (n == 0) {
        text(p, area(kMargin, kTop + 10, kPageWidthMm - 2 * kMargin, 8), Qt::AlignCenter,
             QStringLiteral("Todavía no hay participantes."), font(10), kMuted);
    }
    const double bottom = kPageHeightMm - kMargin - kSchemeHeight;
    const double width = kPageWidthMm - 2 * kMargin;
    if (n <= kOneColumnRows) {
        // Rows are at most 5.5 mm tall and shrink to fit the space between kTop and the scheme;
        // the 6 mm taken off leaves room for the header. max(n, 1) avoids dividing by zero when n
        // is 0.
        const double rowHeight = std::min(5.5, (bottom - kTop - 6) / std::max(n, 1));
        paintColumn(p, t, 0, n, kMargin, width, rowHeight);
    } else {
        // The left column takes half, rounded up, unless the right column would then go over 50
        // rows. For n = 60 the split is 30 and 30; for n = 120 it is 70 and 50.
        const int left = std::min(n, std::max((n + 1) / 2, n - kRowsPerColumn));
        // Both columns use the row height of the longer one, so their rows stay level.
        const double rowHeight = (bottom - kTop - 6) / std::max(left, n - left);
        // Two equal halves with a 5 mm gutter between them.
        const double half = (width - 5) / 2;
        paintColumn(p, t, 0, left, kMargin, half, rowHeight);
        paintColumn(p, t, left, n - left, kMargin + half + 5, half, rowHeight);
    }
    // The "since" line comes first, then the scheme lines, each 3 mm tall below the bottom edge.
    QStringList lines = Prode::schemeText();
    lines.prepend(ProdeColumns::sinceText(t));
    for (int i = 0; i < lines.size(); ++i)
        text(p, area(kMargin, bottom + 1.5 + i * 3, width, 3), Qt::AlignLeft | Qt::AlignVCenter, lines[i], font(6.5),
             kMuted);
}

} // namespace

namespace ProdeTablePage {

// The lambda captures the table by value, so the returned sheet still draws after the caller's
// table has gone.
Wallchart::Sheet sheet(const Prode::PoolTable &table)
{
    return {QStringLiteral("la tabla del Prode"), QStringLiteral("Torvelo Alemania 2006 - Tabla del Prode"),
            [table](QPainter &painter, const QRectF &target) {
                onPage(painter, target, [&table](QPainter &p) { paintPage(p, table); });
            }};
}

} // namespace ProdeTablePage
