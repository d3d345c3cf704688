#include "ui/widgets/Fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QResource>

namespace Fonts {

QString family() { return QStringLiteral("Liberation Sans"); }

namespace {

// Our faces are Debian's fonts-liberation2 files. Where that package is installed,
// fontconfig already knows them from its cache; registering our copy as well would
// have fontconfig index the whole face again at every start, which costs more than
// anything else the first window does. A file of another size is another version,
// and then ours is registered, so that every screen keeps the same shapes.
void add(const char *file)
{
    const QString ours = QStringLiteral(":/fonts/") + QLatin1String(file);
    const QFileInfo installed(QStringLiteral("/usr/share/fonts/truetype/liberation2/") + QLatin1String(file));
    if (installed.size() == QResource(ours).uncompressedSize() && QFontDatabase::families().contains(family()))
        return;
    QFontDatabase::addApplicationFont(ours);
}

} // namespace

void install(Faces faces)
{
    static bool upright = false, italic = false;
    if (!upright) {
        upright = true;
        add("LiberationSans-Regular.ttf");
        add("LiberationSans-Bold.ttf");
        QApplication::setFont(font(9));
        installStyle();
    }
    if (faces == Faces::All && !italic) {
        italic = true;
        add("LiberationSans-Italic.ttf");
    }
}

void installStyle()
{
    // One look everywhere, whatever desktop theme the machine has.
    static bool done = false;
    if (!done) {
        done = true;
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
}

QFont font(qreal pointSize, bool bold, bool underline)
{
    QFont f(family());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace Fonts
