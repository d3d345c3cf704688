#include "ui/groups/TableOutlook.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "core/GroupSheet.h"
#include "ui/widgets/OutlookMark.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

TableOutlook::TableOutlook(GroupSheet &sheet, const std::array<QFrame *, 4> &rows, QObject *parent)
    : QObject(parent), m_sheet(sheet), m_rows(rows)
{
    for (int p = 1; p <= 4; ++p) {
        QFrame *row = rowOf(p);
        auto *mark = new OutlookMark(row);
        mark->setObjectName(QStringLiteral("Marca%1").arg(p));
        mark->setGeometry(markArea());
        // Read where it stands: after the team's name, before its figures.
        if (QWidget *figures = row->findChild<QWidget *>(QStringLiteral("J_%1").arg(p), Qt::FindDirectChildrenOnly))
            mark->stackUnder(figures);
        m_marks[p - 1] = mark;
        // Only Tab reaches a row: a click on the table leaves the keyboard in its score box.
        row->setFocusPolicy(Qt::TabFocus);
        row->installEventFilter(this);
    }
    // The cells alone decide, so an edit the table refuses (not a whole number) counts too.
    connect(&m_sheet, &GroupSheet::cellChanged, this, &TableOutlook::refresh);
    refresh();
}

QRect TableOutlook::markArea() { return {205, 9, 16, 16}; }

void TableOutlook::refresh()
{
    std::array<QString, 12> cells;
    for (int i = 0; i < 12; ++i)
        cells[i] = m_sheet.cell(i);
    m_outlook = computeOutlook(m_sheet.group(), cells);
    for (int p = 1; p <= 4; ++p) {
        const QString sentence = m_outlook.of(p).sentence();
        QFrame *row = rowOf(p);
        m_marks[p - 1]->setState(m_outlook.of(p).state);
        if (row->toolTip() != sentence)
            row->setToolTip(sentence);
        AccessibleNames::set(row, row->accessibleName(), sentence);
        if (row->hasFocus() && QToolTip::isVisible())
            QToolTip::showText(row->mapToGlobal(markArea().bottomLeft()), sentence, row);
    }
}

void TableOutlook::chainAfter(QWidget *last)
{
    for (int slot = 0; slot < 4; ++slot) {
        QFrame *row = rowOf(m_sheet.displayOrder()[slot]);
        QWidget::setTabOrder(last, row);
        last = row;
    }
}

void TableOutlook::paintFocus(QPainter &p) const
{
    for (const QFrame *row : m_rows) {
        if (!row->hasFocus())
            continue;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Palette::Gold, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(row->geometry()).adjusted(-1.5, -1.5, 1.5, 1.5), 5, 5);
        p.restore();
    }
}

bool TableOutlook::eventFilter(QObject *watched, QEvent *event)
{
    auto *row = qobject_cast<QFrame *>(watched);
    if (row && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (QWidget *surface = row->parentWidget())
            surface->update(row->geometry().adjusted(-4, -4, 4, 4));
        // What hovering shows, shown where the keyboard is, for those who read rather than
        // listen; once the focus has settled, as the tip goes at every change of focus.
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, row, [row] {
                if (row->hasFocus())
                    QToolTip::showText(row->mapToGlobal(markArea().bottomLeft()), row->toolTip(), row);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
