#pragma once
// What each team of the group table can still reach, shown on its row: a mark at the
// free end of the name column, the team's sentence as the row's hover text and as its
// description for screen readers. The rows follow the score boxes in the Tab order,
// in ranked order; a row reached with the keyboard is ringed and shows its sentence.
// Everything is worked out again at every edit of a cell, as the table is.

#include "core/GroupOutlook.h"

#include <QObject>
#include <QRect>
#include <array>

class GroupSheet;
class OutlookMark;
class QFrame;
class QPainter;
class QWidget;

class TableOutlook final : public QObject {
    Q_OBJECT
public:
    // `rows` by team position; each gets a mark. The rows must already be in place.
    TableOutlook(GroupSheet &sheet, const std::array<QFrame *, 4> &rows, QObject *parent);

    const GroupOutlook &outlook() const { return m_outlook; }
    OutlookMark *mark(int position) const { return m_marks.at(position - 1); }

    // Puts the rows, top of the table first, in the Tab order right after `last`.
    void chainAfter(QWidget *last);
    // The ring around the row that has the keyboard, drawn on the surface under the rows.
    void paintFocus(QPainter &p) const;

    // Where the mark stands inside a row: at the end of the name column, clear of the
    // centred name and of the figures.
    static QRect markArea();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    QFrame *rowOf(int position) const { return m_rows.at(position - 1); }

    GroupSheet &m_sheet;
    std::array<QFrame *, 4> m_rows{};
    std::array<OutlookMark *, 4> m_marks{};
    GroupOutlook m_outlook;
};
