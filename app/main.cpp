// Torvelo Alemania 2006: the splash, then the main menu as the main window.

#include "ui/widgets/Fonts.h"
#include "core/FolderLock.h"
#include "core/GroupSheets.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui/shell/Program.h"
#include "ui/shell/QtSpanish.h"
#include "ui/shell/SessionEnd.h"

#include <QApplication>
#include <csignal>

int main(int argc, char **argv)
{
    // A write past the file-size limit then fails like a full disk, and is reported,
    // instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // Before anything is shown: the first box may already carry Qt's standard buttons.
    QtSpanish::install();
    QApplication::setApplicationName(QStringLiteral("torvelo"));
    QApplication::setApplicationVersion(QStringLiteral(TORVELO_VERSION));
    // No display name: Qt would append it to every window title, and each screen's
    // caption is already complete as it stands.
    QApplication::setDesktopFileName(QStringLiteral("ar.example.quelmar.Torvelo"));
    // The program ends with the main menu, not when the splash closes just before it opens.
    QApplication::setQuitOnLastWindowClosed(false);
    // The faces and the icon come once the splash's first frame is painted (Program::start);
    // the look is the same from the start.
    Fonts::installStyle();
    MessageBoxNotifier notifier;
    Notifier::install(&notifier);
    // Before the lock is visible: a SIGTERM sent as soon as the program holds its folder
    // must end it through its own closing, never by the default kill.
    SessionEnd::install();
    FolderLock lock;
    if (!Program::claimDataFolder(lock))
        return 1;
    // The groups' sheets live as long as the program: a group's first and second
    // survive closing and reopening its screen.
    GroupSheets sheets;
    Program::start(sheets);
    return app.exec();
}
