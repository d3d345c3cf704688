#pragma once
// Mirrors a knockout board on a screen: every box, name and flag the board changes
// changes on the screen at the same moment, and every edit typed goes to the board.

#include <QHash>
#include <QList>
#include <QObject>

class FlagView;
class KnockoutBoard;
class QLabel;
class QLineEdit;
class QWidget;

class BoardView : public QObject {
    Q_OBJECT
public:
    BoardView(KnockoutBoard &board, QObject *parent = nullptr);

    // Register the screen's controls under the board's box and slot numbers, then
    // connectBoard(): it shows the board as it stands and from then on keeps both in step.
    void addBox(int box, QLineEdit *edit);
    void addSlot(int slot, QLabel *label, FlagView *flag);
    void addClock(int clock, QWidget *icon);
    void connectBoard();

    QLineEdit *box(int box) const { return m_boxes.value(box); }
    QLabel *slotLabel(int slot) const { return m_slots.value(slot); }
    FlagView *slotFlag(int slot) const { return m_flags.value(slot); }
    QWidget *clock(int clock) const { return m_clocks.value(clock); }
    // Match after match in the layout's order, each level's two boxes side by side: the
    // order the keyboard walks them in.
    QList<QLineEdit *> boxesInPlayOrder() const;

    // The 32 hidden flag images the visible flags are copied from; one per team.
    static void addFlagStore(QWidget *parent, int y, bool finalsNames);

private:
    KnockoutBoard &m_board;
    QHash<int, QLineEdit *> m_boxes;
    QHash<int, QLabel *> m_slots;
    QHash<int, FlagView *> m_flags;
    QHash<int, QWidget *> m_clocks;
};
