/*
 * A line edit that only ever takes the first line of outside text: keyboard paste, the context
 * menu's Paste, middle-button selection paste and drops all go through firstLine. firstLine cuts
 * at the first CR, LF, or Unicode line or paragraph separator.
 */
#include "ui/widgets/ScoreBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

QString ScoreBox::firstLine(const QString &text)
{
    // For "12\n34" the cut is 2 and "12" is kept; text with no break comes back whole.
    const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]")));
    return cut < 0 ? text : text.left(cut);
}

void ScoreBox::pasteFirstLine(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString text = firstLine(QGuiApplication::clipboard()->text(mode));
    // An empty first line still replaces a selection, so it is cleared; with no selection nothing
    // happens.
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void ScoreBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFirstLine();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QMenu *ScoreBox::contextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // The standard menu's entry is the line edit's own "&Paste", in the user's language.
    for (QAction *action : menu->actions()) {
        // A prefix match finds the entry even with shortcut text after the label; its own paste
        // connection is dropped before the first-line paste is wired in.
        if (!action->isSeparator() && action->text().startsWith(QLineEdit::tr("&Paste"))) {
            disconnect(action, &QAction::triggered, this, nullptr);
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this, [this] { pasteFirstLine(); });
        }
    }
    return menu;
}

void ScoreBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenu();
    // A new menu is built for every event, so each one deletes itself once dismissed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ScoreBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X selection.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        // Clearing the selection and moving the caret to the click point makes the paste land
        // there instead of replacing selected text.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ScoreBox::dropEvent(QDropEvent *event)
{
    const QMimeData *dropped = event->mimeData();
    // Single-line drops pass straight through; otherwise a copy of the event carrying only the
    // first line is handled, and its action and acceptance are copied back so the drag source sees
    // the outcome.
    if (!dropped || !dropped->hasText() || firstLine(dropped->text()) == dropped->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData cut;
    cut.setText(firstLine(dropped->text()));
    QDropEvent trimmed(event->position(), event->possibleActions(), &cut, event->buttons(), event->modifiers(),
                       event->type());
    trimmed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&trimmed);
    event->setDropAction(trimmed.dropAction());
    event->setAccepted(trimmed.isAccepted());
}
