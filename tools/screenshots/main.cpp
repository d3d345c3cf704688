// Renders every screen with sample data to PNG files, for looking at the layouts.
// Usage: torvelo_screenshots <output folder>

#include "core/DataFolder.h"
#include "ui/widgets/Fonts.h"
#include "core/Notifier.h"
#include "tools/screenshots/SampleData.h"
#include "core/GroupSheets.h"
#include "tools/screenshots/ScreenCatalog.h"
#include "tools/screenshots/WallchartShots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

namespace {

// Messages would block the run; they are printed instead.
class PrintingNotifier final : public Notifier {
public:
    // Prints the title first and then the text.
    void showMessage(const QString &text, const QString &title) override
    {
        std::printf("  message: %s %s\n", qPrintable(title), qPrintable(text));
    }
    void saveFailed(const QString &fileName, const QString &reason) override
    {
        std::printf("  save failed: %s %s\n", qPrintable(fileName), qPrintable(reason));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Fonts::install();
    PrintingNotifier notifier;
    Notifier::install(&notifier);
    // The data folder points at a temporary directory, which QTemporaryDir removes when main
    // returns.
    QTemporaryDir data;
    DataFolder::setPath(data.path());

    // Without an argument, the pictures go to a "screenshots" folder under the current directory.
    // mkpath creates it together with any missing parents.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);
    GroupSheets sheets;
    for (const ScreenShot &shot : ScreenCatalog::all(sheets)) {
        SampleData::prepare(shot.sample, sheets);
        QWidget *screen = shot.make();
        screen->show();
        // Events are processed once after show, so layout and painting settle before afterShow
        // runs. They are processed again after it, so whatever afterShow triggered, such as a
        // hover, is drawn before grab.
        QApplication::processEvents();
        if (shot.afterShow)
            shot.afterShow(screen);
        QApplication::processEvents();
        const QString file = out + QLatin1Char('/') + shot.name + QStringLiteral(".png");
        screen->grab().save(file);
        std::printf("%s\n", qPrintable(file));
        if (shot.alsoScaled) {
            // The same window on a screen set to one and a half, as QT_SCALE_FACTOR=1.5 shows it.
            constexpr qreal kScale = 1.5;
            // For a 400 by 300 window the pixmap is 600 by 450 pixels. With a device pixel ratio
            // of 1.5, render draws into it at the logical size of 400 by 300, so text and art come
            // out at the larger scale.
            QPixmap scaled(screen->size() * kScale);
            scaled.setDevicePixelRatio(kScale);
            scaled.fill(Qt::transparent);
            screen->render(&scaled);
            const QString scaledFile = out + QLatin1Char('/') + shot.name + QStringLiteral("@1.5x.png");
            scaled.save(scaledFile);
            std::printf("%s\n", qPrintable(scaledFile));
        }
        // Closing with WA_DeleteOnClose set hands the widget's deletion to Qt instead of leaving
        // it to this loop.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->close();
        QApplication::processEvents();
    }
    // The wallchart pages are rendered after every widget shot, into the same folder.
    WallchartShots::renderAll(out);
    return 0;
}
