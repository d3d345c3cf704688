/*
 * Builds the screens' fixed-position widgets: panels, labels, score boxes, framed notes and
 * coloured rules. Each gets an object name and geometry and is returned parented to the given
 * widget, which owns it. Colours go through palettes via setTextColor and setBackground; only
 * noteFrame uses a style sheet.
 */
#include "ui/widgets/Controls.h"

#include "ui/widgets/Art.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ScoreBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <limits>

namespace {

// Painted by hand: style sheets on hundreds of small frames cost whole frames of time.
class Panel final : public QFrame {
public:
    Panel(QWidget *parent, const QColor &fill, const QColor &border, qreal radius)
        : QFrame(parent), m_fill(fill), m_border(border), m_radius(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_border.alpha() ? QPen(m_border, 1) : Qt::NoPen);
        p.setBrush(m_fill);
        // The half-pixel inset puts a 1px border on pixel centres, so it draws crisp and inside
        // the widget; a fully transparent border colour drops the pen altogether.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    QColor m_fill;
    QColor m_border;
    qreal m_radius;
};

} // namespace

namespace Controls {

// Returns the hand-painted Panel as a plain QFrame, so callers never need its type.
QFrame *panel(QWidget *parent, const QString &objectName, const QRect &geometry, const QColor &fill,
              const QColor &border, qreal radius)
{
    auto *frame = new Panel(parent, fill, border, radius);
    frame->setObjectName(objectName);
    frame->setGeometry(geometry);
    return frame;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    // Both roles are set: labels draw with WindowText, editable fields with Text.
    pal.setColor(QPalette::Text, color);
    widget->setPalette(pal);
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // Without auto-fill the Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry,
              const QFont &font, const QColor &color, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    setTextColor(l, color);
    return l;
}

QLineEdit *scoreBox(QWidget *parent, const QString &objectName, const QRect &geometry)
{
    // Default face for score boxes: bold at 10 points.
    return scoreBox(parent, objectName, geometry, Fonts::font(10, true));
}

QLineEdit *scoreBox(QWidget *parent, const QString &objectName, const QRect &geometry, const QFont &font)
{
    // One palette for every box: a screen builds dozens of them at each opening.
    static const QPalette boxPalette = [] {
        // Built once, on the first call; every box after that is given the same palette.
        QPalette pal;
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Palette::Ink);
        pal.setColor(QPalette::Highlight, Palette::GoldDeep);  // the focus frame
        pal.setColor(QPalette::HighlightedText, Qt::white);
        return pal;
    }();
    auto *box = new ScoreBox(parent);
    box->setObjectName(objectName);
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(std::numeric_limits<int>::max());  // a score box takes any text, however long
    box->setFont(font);
    box->setPalette(boxPalette);
    // Zero margins leave the whole box width for the centred text.
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QGroupBox *noteFrame(QWidget *parent, const QString &frameName, const QString &labelName, const QString &title,
                     const QString &text, const QRect &geometry, const QColor &textColor)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(frameName);
    frame->setGeometry(geometry);
    frame->setFont(Fonts::font(9, true));
    // The top margin leaves room for the title, which sits in that margin 8px in from the left.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #D4A12A; border-radius: 4px; margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #F3CF5A; }"));
    auto *note = new QLabel(text, frame);
    note->setObjectName(labelName);
    note->setWordWrap(true);
    note->setFont(Fonts::font(9));
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note sits 10px in from each side and 18px down, below the title: a 200x80 frame gets a
    // 180x56 label at (10, 18).
    note->setGeometry(QRect(10, 18, geometry.width() - 20, geometry.height() - 24));
    setTextColor(note, textColor);
    return frame;
}

QFrame *line(QWidget *parent, const QString &objectName, const QRect &geometry, const QColor &color)
{
    auto *l = new QFrame(parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    // A rule is a filled frame, so its geometry's height or width sets the line's thickness.
    setBackground(l, color);
    return l;
}

} // namespace Controls
