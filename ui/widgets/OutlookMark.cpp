/*
 * Draws the group-standing badge, both for the widget and for any other painter, and names it for
 * screen readers. paint picks the disc's fill and outline from the state, then draws the state's
 * glyph in fractions of the disc's diameter. OutlookMark keeps one state, and repaints and renames
 * only when that state changes.
 */
#include "ui/widgets/OutlookMark.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kThrough{0x2E, 0x8B, 0x3E};  // the pitch green of the screens
const QColor kOut{0xB0, 0x00, 0x00};      // the red of the points column

} // namespace

namespace OutlookMarks {

QString meaning(OutlookState state)
{
    // A scratch TeamOutlook carrying only the state, so the words come from TeamOutlook's own
    // stateText.
    TeamOutlook t;
    t.state = state;
    return t.stateText();
}

void paint(QPainter &p, const QRectF &r, OutlookState state)
{
    // The disc takes the shorter side: a 30x20 rect gives a 20px disc centred in it and a 2.6px
    // stroke for the glyphs.
    const double d = qMin(r.width(), r.height());
    const QRectF disc(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    const double stroke = d * 0.13;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Settled states are solid discs; an open one is only outlined, as it may still change.
    switch (state) {
    case OutlookState::First:
        p.setPen(QPen(Palette::GoldDark, d * 0.06));
        p.setBrush(Palette::Gold);
        break;
    case OutlookState::Qualified:
        p.setPen(Qt::NoPen);
        p.setBrush(kThrough);
        break;
    case OutlookState::Eliminated:
        p.setPen(Qt::NoPen);
        p.setBrush(kOut);
        break;
    case OutlookState::Open:
        p.setPen(QPen(Palette::NightLight, d * 0.08));
        p.setBrush(Qt::white);
        break;
    }
    // Half the outline width comes off each side, so the outline stays inside the disc.
    const double inset = p.pen().style() == Qt::NoPen ? 0 : p.pen().widthF() / 2;
    p.drawEllipse(disc.adjusted(inset, inset, -inset, -inset));

    const QPointF c = disc.center();
    // Maps offsets, given as fractions of the diameter, from the disc's centre.
    auto at = [&](double dx, double dy) { return c + QPointF(dx * d, dy * d); };
    switch (state) {
    case OutlookState::First: {
        // "1º" as a path, so that it keeps its size on paper as on the screen.
        QFont f = Fonts::font(9, true);
        // Glyph height is 60% of the disc, at least one pixel.
        f.setPixelSize(qMax(1, qRound(d * 0.6)));
        QPainterPath glyph;
        glyph.addText(0, 0, f, QStringLiteral("1º"));
        const QRectF b = glyph.boundingRect();
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Ink);
        // Centres the glyph's bounding box on the disc, whatever the font's baseline.
        p.drawPath(glyph.translated(c - b.center()));
        break;
    }
    case OutlookState::Qualified: {
        p.setPen(QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {at(-0.24, 0.02), at(-0.07, 0.19), at(0.25, -0.17)};
        p.drawPolyline(tick, 3);
        break;
    }
    case OutlookState::Eliminated:
        p.setPen(QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(-0.19, -0.19), at(0.19, 0.19));
        p.drawLine(at(-0.19, 0.19), at(0.19, -0.19));
        break;
    case OutlookState::Open:
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Night);
        // Three dots across the middle, each with a radius of 6.5% of the diameter.
        for (double dx : {-0.22, 0.0, 0.22})
            p.drawEllipse(at(dx, 0), d * 0.065, d * 0.065);
        break;
    }
    p.restore();
}

} // namespace OutlookMarks

OutlookMark::OutlookMark(QWidget *parent) : QWidget(parent)
{
    // A transparent background lets the parent show around the disc.
    setAttribute(Qt::WA_TranslucentBackground);
    AccessibleNames::set(this, OutlookMarks::meaning(m_state));
}

void OutlookMark::setState(OutlookState state)
{
    // An unchanged state costs neither a repaint nor a new accessible name.
    if (state == m_state)
        return;
    m_state = state;
    AccessibleNames::set(this, OutlookMarks::meaning(state));
    update();
}

void OutlookMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    OutlookMarks::paint(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_state);
}
