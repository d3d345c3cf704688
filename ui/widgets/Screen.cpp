/*
 * Surface is the central drawing widget: it paints through an optional callback with antialiasing
 * and signals bareMouseMove only when the pointer is over none of its children. Screen is a main
 * window of fixed client size that deletes itself when closed and appends a shared caption note to
 * its title when built. Its menu bar is styled the first time a command is added. On the first
 * accepted close it runs save, asking through Notifier after each failure, then unload and closing
 * exactly once.
 */
#include "ui/widgets/Screen.h"

#include "ui/widgets/Fonts.h"
#include "core/Notifier.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

Surface::Surface(QWidget *parent) : QWidget(parent)
{
    // Tracking delivers moves with no button pressed, which bareMouseMove relies on.
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void Surface::paintEvent(QPaintEvent *)
{
    // Without a painter only the auto-filled background shows.
    if (m_painter) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_painter(p);
    }
}

void Surface::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over controls that ignore them arrive here too: only the bare surface counts.
    if (!childAt(event->position().toPoint()))
        emit bareMouseMove();
}

namespace {
QString &note()
{
    // A function-local static gives every screen the same note.
    static QString text;
    return text;
}
} // namespace

QString Screen::captionNote() { return note(); }

void Screen::setCaptionNote(const QString &text) { note() = text; }

Screen::Screen(const QString &objectName, const QString &caption, QSize clientSize, QWidget *parent)
    : QMainWindow(parent), m_surface(new Surface(this))
{
    setObjectName(objectName);
    // The note is read only here, so changing it later leaves open titles as they are.
    setWindowTitle(caption + note());
    setAttribute(Qt::WA_DeleteOnClose);
    m_surface->setObjectName(objectName + QStringLiteral("_surface"));
    m_surface->setFixedSize(clientSize);
    setCentralWidget(m_surface);
    setFont(Fonts::font(9));
}

QMenuBar *Screen::styledMenuBar()
{
    QMenuBar *bar = menuBar();
    // The property marks the bar so that later commands do not set the font and style sheet again.
    if (!bar->property("torvelo_styled").toBool()) {
        bar->setProperty("torvelo_styled", true);
        bar->setFont(Fonts::font(9));
        bar->setStyleSheet(QStringLiteral(
            "QMenuBar { background: #0A1633; color: #F3CF5A; border-bottom: 1px solid #9A7212; }"
            "QMenuBar::item { padding: 3px 10px; background: transparent; }"
            "QMenuBar::item:selected { background: #1F3F7A; color: #FFFFFF; }"
            "QMenu { background: #13285A; color: #FFFFFF; border: 1px solid #9A7212; }"
            "QMenu::item:selected { background: #1F3F7A; }"));
    }
    return bar;
}

QAction *Screen::addMenuCommand(const QString &objectName, const QString &caption)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(objectName);
    styledMenuBar()->addAction(action);
    return action;
}

QAction *Screen::addExitCommand(const QString &objectName)
{
    QAction *exit = addMenuCommand(objectName, QStringLiteral("Salir"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    return exit;
}

void Screen::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        // One question per failed attempt, never one per file: the save is one step.
        for (FileResult outcome = save(); !outcome; outcome = save()) {
            if (m_unattended) {
                // With nobody to answer, the failure is only noted and the screen closes unsaved.
                Notifier::current().noteFailedSave(outcome.fileName, outcome.reason);
                break;
            }
            const SaveChoice choice = Notifier::current().askAfterFailedSave(outcome.fileName, outcome.reason);
            if (choice == SaveChoice::CloseWithoutSaving)
                break;
            if (choice == SaveChoice::KeepOpen) {
                event->ignore();
                return;
            }
        }
        // Set before unload() and closing() so any later close event skips saving and unloading
        // and is simply accepted.
        m_unloaded = true;
        unload();
        emit closing();
    }
    event->accept();
}

void Screen::keyPressEvent(QKeyEvent *event)
{
    // Only screens shown over another: the main menu, which ends the program, stays.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isWindow() &&
        windowModality() != Qt::NonModal) {
        event->accept();
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
