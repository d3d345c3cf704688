/*
 * A button that paints its own picture, from an SVG resource or a painter callback, with an
 * optional caption band along the bottom. The caption shrinks until it fits its band, and
 * shareTextSize gives a set of buttons one common size. Painting layers the background, the
 * clipped art, the caption and a state tint, then the frame.
 */
#include "ui/widgets/PictureButton.h"

#include "ui/widgets/Art.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Hover events let underMouse drive the light hover tint.
    setAttribute(Qt::WA_Hover);
}

void PictureButton::setPicture(const QString &resource)
{
    m_resource = resource;
    update();
}

void PictureButton::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    update();
}

void PictureButton::setPictureText(const QString &text, const QFont &font, const QColor &color, int bandHeight)
{
    m_text = text;
    m_font = font;
    m_color = color;
    m_band = bandHeight;
    // The caption doubles as the accessible name.
    setAccessibleName(text);
    update();
}

namespace {

bool fits(const QFont &font, const QRect &area, const QString &text)
{
    const QRect needed = QFontMetrics(font).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text);
    return needed.height() <= area.height() && needed.width() <= area.width();
}

} // namespace

QRect PictureButton::textArea() const
{
    // The band sits 3px above the bottom edge, with 2px on each side; with no caption the rect is
    // empty.
    return m_text.isEmpty() ? QRect() : QRect(2, height() - m_band - 3, width() - 4, m_band);
}

qreal PictureButton::fittingTextSize() const
{
    QFont font = m_font;
    // Steps down 0.25pt at a time and stops at 6.5pt even if the text still does not fit: a 9pt
    // caption that first fits at 8pt takes four steps.
    while (font.pointSizeF() > 6.5 && !fits(font, textArea(), m_text))
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font.pointSizeF();
}

void PictureButton::shareTextSize(const QList<PictureButton *> &buttons)
{
    // Starts high so the smallest fitting size wins; an empty list changes nothing. The shared
    // size goes into each font, so later fitting starts from it.
    qreal size = 1000;
    for (const PictureButton *b : buttons)
        size = qMin(size, b->fittingTextSize());
    for (PictureButton *b : buttons) {
        b->m_font.setPointSizeF(size);
        b->update();
    }
}

QFont PictureButton::textFont() const
{
    QFont font = m_font;
    font.setPointSizeF(fittingTextSize());
    return font;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(frame, 6, 6);
    p.fillPath(shape, m_background);
    p.save();
    p.setClipPath(shape);
    const int band = m_text.isEmpty() ? 0 : m_band;
    const QRect art = rect().adjusted(4, 4, -4, -4 - band);
    // A painter callback takes precedence over the resource.
    if (m_painter)
        m_painter(p, art, devicePixelRatioF());
    else if (!m_resource.isEmpty()) {
        const QRect fit = Art::fitted(m_resource, art);
        p.drawPixmap(fit.topLeft(), Art::picture(m_resource, fit.size(), devicePixelRatioF()));
    }
    if (band) {
        p.setFont(textFont());
        p.setPen(m_color);
        p.drawText(textArea(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }
    // Disabled darkens most, pressed less, and hover adds a faint light tint.
    if (!isEnabled())
        p.fillPath(shape, QColor(0, 0, 0, 150));
    else if (isDown())
        p.fillPath(shape, QColor(0, 0, 0, 70));
    else if (underMouse())
        p.fillPath(shape, QColor(255, 255, 255, 28));
    p.restore();
    const bool focused = hasFocus();
    p.setPen(QPen(focused ? Palette::SignYellow : Palette::GoldDark, focused ? 3 : 1.5));
    // The focus ring is thicker and drawn one pixel further in, so it stays within the widget.
    p.drawRoundedRect(frame.adjusted(focused ? 1 : 0, focused ? 1 : 0, focused ? -1 : 0, focused ? -1 : 0), 6, 6);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeats go to the base class, so holding Enter clicks only once.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
