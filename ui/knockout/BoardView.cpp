/*
 * Keeps a knockout board and one screen's controls in step. The screen registers each line edit,
 * name label, flag image and clock icon in a hash under the board's own box, slot or clock number.
 * connectBoard then copies the board's current state into the registered controls. It also wires
 * board signals to the controls and typed text back to the board, so registration must be complete
 * before it runs.
 */
#include "ui/knockout/BoardView.h"

#include "core/KnockoutBoard.h"
#include "ui/widgets/Pictures.h"
#include "core/TournamentData.h"

#include <QLabel>
#include <QLineEdit>

BoardView::BoardView(KnockoutBoard &board, QObject *parent) : QObject(parent), m_board(board) {}

// Registering a number twice replaces the earlier edit. Visibility is taken from the board at
// once, so a box the board hides is already hidden when the screen first shows.
void BoardView::addBox(int box, QLineEdit *edit)
{
    Q_ASSERT(box >= 0 && box < m_board.boxCount());
    m_boxes.insert(box, edit);
    edit->setVisible(m_board.boxVisible(box));
}

void BoardView::addSlot(int slot, QLabel *label, FlagView *flag)
{
    Q_ASSERT(slot >= 0 && slot < m_board.slotCount());
    m_slots.insert(slot, label);
    // Label and flag share the slot number: connectBoard looks up the flag under each registered
    // label's key.
    m_flags.insert(slot, flag);
}

void BoardView::addClock(int clock, QWidget *icon) { m_clocks.insert(clock, icon); }

// Each match gives six entries: regular, extra and penalty, each as side 0 then side 1.
QList<QLineEdit *> BoardView::boxesInPlayOrder() const
{
    QList<QLineEdit *> order;
    for (int m = 0; m < m_board.matchCount(); ++m) {
        for (BoxKind kind : {BoxKind::Regular, BoxKind::Extra, BoxKind::Penalty}) {
            for (int side = 0; side < 2; ++side)
                order << box(m_board.sideBox(m, side, kind));
        }
    }
    return order;
}

void BoardView::connectBoard()
{
    // First the board as it stands: a screen replays its files before it is shown, and
    // the states the replay passes through are never seen, so they are not drawn.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        it.value()->setText(m_board.boxText(it.key()));
        it.value()->setVisible(m_board.boxVisible(it.key()));
    }
    for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it) {
        it.value()->setText(m_board.slotText(it.key()));
        m_flags.value(it.key())->setFlagKey(m_board.slotFlag(it.key()));
    }
    // Only a different text is written back, so the echo of an edit typed in this box carries the
    // same text and leaves the box as typed.
    connect(&m_board, &KnockoutBoard::boxTextChanged, this, [this](int b, const QString &text) {
        if (QLineEdit *box = m_boxes.value(b); box && box->text() != text)
            box->setText(text);
    });
    connect(&m_board, &KnockoutBoard::boxVisibilityChanged, this, [this](int b, bool visible) {
        if (QLineEdit *box = m_boxes.value(b))
            box->setVisible(visible);
    });
    connect(&m_board, &KnockoutBoard::slotTextChanged, this, [this](int s, const QString &text) {
        if (QLabel *label = m_slots.value(s))
            label->setText(text);
    });
    connect(&m_board, &KnockoutBoard::slotFlagChanged, this, [this](int s, const QString &key) {
        if (FlagView *flag = m_flags.value(s))
            flag->setFlagKey(key);
    });
    // Edits are wired last, so the setText calls above do not feed the board's own state back into
    // it. Every connection has this view as context, so deleting the view cuts all of them.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const int index = it.key();
        connect(it.value(), &QLineEdit::textChanged, this,
                [this, index](const QString &text) { m_board.setBoxText(index, text); });
    }
}

// The images form one hidden row at height y, 22 px apart: the third team's stands at x = 44. With
// finalsNames, one team's image takes a different object name, but its flag key stays the same.
void BoardView::addFlagStore(QWidget *parent, int y, bool finalsNames)
{
    int x = 0;
    for (const TeamEntry &team : TournamentData::teams()) {
        auto *image = new FlagView(parent);
        const bool serbia = team.flagKey == QLatin1String("SerbiayMont");
        image->setObjectName(finalsNames && serbia ? QStringLiteral("SerbiayMontenegro") : team.flagKey);
        image->setFlagKey(team.flagKey);
        image->setGeometry(x, y, 20, 15);
        image->hide();
        x += 22;
    }
}
