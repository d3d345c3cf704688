/*
 * A frameless scroll area around a rich-text label whose paragraphs are rebuilt as HTML each time
 * the spacing changes. heightFor measures the label at a width, spreadTo loosens line height and
 * paragraph gap step by step within a height, and resizeEvent sizes the label to the area,
 * narrowing it for the vertical scroll bar when the text overflows.
 */
#include "ui/reference/Prose.h"

#include "ui/widgets/AccessibleNames.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

Prose::Prose(const QString &objectName, const QStringList &paragraphs, const QFont &font, const QColor &color,
             QWidget *parent)
    : QScrollArea(parent), m_paragraphs(paragraphs), m_text(new QLabel)
{
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    m_text->setTextFormat(Qt::RichText);
    // Starts at 100% line height and a 6 px gap, the same plain setting as spreadTo's last step.
    setSpacing(100, 6);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setFont(font);
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::WindowText, color);
    m_text->setPalette(pal);
    setWidget(m_text);
    AccessibleNames::set(this, AccessibleNames::prose(paragraphs), paragraphs.join(QLatin1Char('\n')));
}

void Prose::setSpacing(int lineHeight, int paragraphGap)
{
    QStringList html;
    for (const QString &p : m_paragraphs)
        html << QStringLiteral("<p style=\"margin-top:0; margin-bottom:%1px; line-height:%2%\">%3</p>")
                    .arg(paragraphGap)
                    .arg(lineHeight)
                    .arg(p.toHtmlEscaped());
    m_text->setText(html.join(QString()));
}

int Prose::heightFor(int width) const { return m_text->heightForWidth(width); }

// Step 6 gives 130% line height and an 18 px gap; step 0 gives 100% and 6 px. The height returned
// is at the kept setting, and at step 0 it can still exceed height.
int Prose::spreadTo(int width, int height)
{
    // From the most open setting down to the plain one; the first that fits is kept.
    for (int step = 6; step >= 0; --step) {
        setSpacing(100 + 5 * step, 6 + 2 * step);
        if (step == 0 || heightFor(width) <= height)
            break;
    }
    return heightFor(width);
}

void Prose::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Measured on the whole area: the viewport shrinks once the scroll bar shows.
    int width = this->width() - 2 * frameWidth();
    // The text's height is measured at full width; if it overflows, the label narrows by the
    // scroll bar's width plus 2 px.
    if (m_text->heightForWidth(width) > this->height())
        width -= verticalScrollBar()->sizeHint().width() + 2;
    m_text->setFixedSize(width, m_text->heightForWidth(width));
}
