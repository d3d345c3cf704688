#include "ui/shell/Program.h"

#include "core/DataFolder.h"
#include "core/FileSet.h"
#include "core/FolderLock.h"
#include "core/ProdePool.h"
#include "ui/widgets/Fonts.h"
#include "ui/shell/MainMenu.h"
#include "ui/widgets/Navigation.h"
#include "ui/shell/Splash.h"
#include "ui/shell/StartupProbe.h"

#include "core/Notifier.h"

#include <QApplication>
#include <QIcon>

namespace Program {

namespace {

// What the splash's first frame does without: the faces, which its words wait for, and
// the icon. Set while a window shows, the icon is drawn at once at every size the window
// system takes, and the frameless splash shows none.
void completeStart()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/app-icon.svg")));
    Fonts::install(Fonts::Faces::All);
}

} // namespace

bool claimDataFolder(FolderLock &lock)
{
    if (DataFolder::path().isEmpty()) {
        Notifier::current().showMessage(Messages::noHomeFolder(), QString());
        return false;
    }
    const FileResult taken = lock.take();
    if (taken) {
        FileSet::tidyUp();
        // Every prediction is kept the same way, in a folder of its own.
        ProdePool pool;
        pool.load();
        pool.tidyUp();
        return true;
    }
    Notifier::current().showMessage(lock.heldByAnother() ? Messages::alreadyRunning()
                                                         : Messages::folderUnusable(taken.fileName, taken.reason),
                                    QString());
    return false;
}

Splash *start(GroupSheets &sheets)
{
    auto *splash = new Splash([&sheets] { openMainMenu(sheets); });
    Navigation::centre(splash);
    StartupProbe::watch(splash);
    // What the first frame does without, done once it is painted, long before the main menu.
    splash->drawContentsFromSecondFrame();
    QObject::connect(splash, &Splash::firstFramePainted, qApp, &completeStart);
    splash->show();
    splash->start();
    return splash;
}

MainMenu *openMainMenu(GroupSheets &sheets)
{
    completeStart();  // should the splash never have been painted
    auto *menu = new MainMenu(sheets);
    QObject::connect(menu, &Screen::closing, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    Navigation::openMain(menu);
    return menu;
}

} // namespace Program
