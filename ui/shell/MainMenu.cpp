/*
 * Builds the main window. The menu bar has a file menu holding the wallchart commands and an exit
 * item, whatever ProdeMenu::add adds, then a help menu for the about and credits screens. A banner
 * and background are painted behind the controls, and six picture buttons sit in two columns of
 * three. Five buttons open a new screen through the `open` wrapper, which shows it with
 * Navigation::openModal; the sixth calls openAbout. Tab order follows creation order, spoken names
 * come from a table in that same order, and focus starts on the first button. The GroupSheets
 * reference is kept only to hand to the stage chooser, made anew on each click.
 */
#include "ui/shell/MainMenu.h"

#include "ui/prode/ProdeMenu.h"
#include "ui/shell/AboutPage.h"
#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/shell/CreditsPage.h"
#include "ui/widgets/Fonts.h"
#include "ui/reference/HistoryPages.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/Pictures.h"
#include "ui/groups/StageChooser.h"
#include "ui/reference/TeamPages.h"
#include "ui/reference/VenueDirectory.h"
#include "ui/reference/VenuePages.h"
#include "ui/wallchart/WallchartCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {
constexpr int kWidth = 792;
constexpr int kHeight = 546;
// The painted banner fills this height. The buttons start 24 pixels below it.
constexpr int kBannerHeight = 100;
} // namespace

MainMenu::MainMenu(GroupSheets &sheets, QWidget *parent)
    : Screen(QStringLiteral("Frminicio"), caption(), {kWidth, kHeight}, parent), m_sheets(sheets)
{
    QMenu *archivo = styledMenuBar()->addMenu(QStringLiteral("Archivo"));
    archivo->setObjectName(QStringLiteral("archivo"));
    Wallchart::addMenuCommands(archivo, this);
    QAction *salir = archivo->addAction(QStringLiteral("Salir"));
    salir->setObjectName(QStringLiteral("Salir"));
    // Exit closes the main window rather than quitting directly.
    connect(salir, &QAction::triggered, this, &QWidget::close);
    ProdeMenu::add(styledMenuBar(), this);
    QMenu *ayuda = styledMenuBar()->addMenu(QStringLiteral("Ayuda"));
    ayuda->setObjectName(QStringLiteral("ayuda"));
    QAction *acerca = ayuda->addAction(QStringLiteral("Acerca de Quelmar Software"));
    acerca->setObjectName(QStringLiteral("acerca2"));
    // openAbout is static; `this` serves only as the connection's context, so the link ends when
    // the menu is destroyed.
    connect(acerca, &QAction::triggered, this, &MainMenu::openAbout);
    QAction *fuente = ayuda->addAction(QStringLiteral("Fuente Información"));
    fuente->setObjectName(QStringLiteral("fuente"));
    connect(fuente, &QAction::triggered, this, &MainMenu::openCredits);

    Controls::setBackground(surface(), Palette::NightDeep);
    // The lambda captures `this`, so the painter must not be called after the menu is gone. All of
    // the banner drawing happens in paintBackground.
    surface()->setBackgroundPainter([this](QPainter &p) { paintBackground(p); });

    // Given no artwork, this view only holds the Picture2 name and the banner's area; the banner
    // itself is drawn by paintBackground.
    auto *banner = new ArtView(QString(), surface());
    banner->setObjectName(QStringLiteral("Picture2"));
    banner->setGeometry(0, 0, kWidth, kBannerHeight);

    // Turns a factory into a button action. It makes the screen, opens it modally, and returns it,
    // so each action yields the screen it opened.
    auto open = [](std::function<QWidget *()> make) {
        return [make]() -> QWidget * {
            QWidget *screen = make();
            Navigation::openModal(screen);
            return screen;
        };
    };
    QList<PictureButton *> order;
    order << addButton(QStringLiteral("Command2"), QStringLiteral("menu-torvelo"), QStringLiteral("TORVELO"), 0, 0,
                       open([this] { return new StageChooser(m_sheets); }));
    order << addButton(QStringLiteral("Command3"), QStringLiteral("menu-estadios"), QStringLiteral("ESTADIOS"), 0, 1,
                       open(&VenuePages::stadiumDirectory));
    order << addButton(QStringLiteral("Command1"), QStringLiteral("menu-sedes"), QStringLiteral("SEDES"), 0, 2,
                       open(&VenuePages::cityDirectory));
    order << addButton(QStringLiteral("Command7"), QStringLiteral("menu-equipos"), QStringLiteral("EQUIPOS"), 1, 0,
                       open([] { return new TeamDirectory; }));
    order << addButton(QStringLiteral("Command5"), QStringLiteral("menu-historia"), QStringLiteral("HISTORIA DE MUNDIALES"),
                       1, 1, open([] { return new HistoryDirectory; }));
    // This button opens its page through openAbout, which uses Navigation::openNew rather than the
    // modal wrapper.
    order << addButton(QStringLiteral("Command6"), QStringLiteral("quelmar-mark"), QStringLiteral("QUELMAR SOFTWARE"), 1, 2,
                       &MainMenu::openAbout);
    // Chains the six buttons pairwise, giving five links in creation order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The words on the pictures, as a screen reader should say them, and where each leads.
    const char *const spoken[][2] = {
        {"Torvelo", "Abre los grupos y la llave del Mundial"},
        {"Estadios", "Abre los estadios del Mundial"},
        {"Sedes", "Abre las ciudades sede del Mundial"},
        {"Equipos", "Abre la información de los equipos clasificados"},
        {"Historia de los Mundiales", "Abre la historia de los mundiales anteriores"},
        {"Quelmar Software", "Abre la página Acerca de Quelmar Software"},
    };
    for (int i = 0; i < order.size() && i < 6; ++i)
        AccessibleNames::set(order[i], QString::fromUtf8(spoken[i][0]), QString::fromUtf8(spoken[i][1]));
    // order is never empty here, since six buttons were added just above.
    order.first()->setFocus();
}

// Finds a button by object name among all descendants, such as "Command5"; returns null when there
// is no such name.
PictureButton *MainMenu::button(const QString &name) const { return findChild<PictureButton *>(name); }

PictureButton *MainMenu::addButton(const QString &name, const QString &picture, const QString &word, int column, int row,
                                   std::function<QWidget *()> open)
{
    auto *b = new PictureButton(surface());
    b->setObjectName(name);
    // Column 1 lands at 792 − 22 − 105 = 665, giving both columns a 22-pixel outer margin.
    const int x = column == 0 ? 22 : kWidth - 22 - 105;
    // Rows fall at y 124, 264 and 404. The last ends at 501, within the 546-pixel height.
    b->setGeometry(x, kBannerHeight + 24 + row * 140, 105, 97);
    b->setPicture(Art::artResource(picture));
    // One type size for all six; the band holds two lines, for the two-word names.
    b->setPictureText(word, Fonts::font(9, true), Palette::Gold, 30);
    // The wrapper's returned screen is discarded; `open` is copied into the connection, so it
    // lives as long as the button.
    connect(b, &QAbstractButton::clicked, this, [open] { open(); });
    return b;
}

void MainMenu::paintBackground(QPainter &p) const
{
    const qreal dpr = surface()->devicePixelRatioF();
    // Passing the device pixel ratio keeps the artwork sharp on high-density screens.
    p.drawPixmap(0, 0, Art::picture(Art::artResource(QStringLiteral("menu-background")), {kWidth, kHeight}, dpr));
    // The banner: Germany and the tournament's name at the left, the trophy at the right.
    QLinearGradient band(0, 0, 0, kBannerHeight);
    band.setColorAt(0, Palette::Night);
    band.setColorAt(1, Palette::NightDeep);
    p.fillRect(QRect(0, 0, kWidth, kBannerHeight), band);
    // The flag and trophy pictures take 260 pixels at each side. The title text is centred in the
    // 260 pixels left between x 266 and 526.
    p.drawPixmap(6, 5, Art::picture(Art::artResource(QStringLiteral("banner-germany")), {260, 90}, dpr));
    p.drawPixmap(kWidth - 266, 5, Art::picture(Art::artResource(QStringLiteral("banner-trophy")), {260, 90}, dpr));
    p.setPen(Palette::Gold);
    p.setFont(Fonts::font(24, true));
    p.drawText(QRect(266, 10, kWidth - 532, 50), Qt::AlignCenter, QStringLiteral("Torvelo"));
    p.setFont(Fonts::font(13, true));
    p.setPen(Qt::white);
    p.drawText(QRect(266, 56, kWidth - 532, 30), Qt::AlignCenter, QStringLiteral("Mundial Alemania 2006"));
    p.setPen(QPen(Palette::GoldDeep, 2));
    // The 2-pixel rule is centred on the banner's last row, y 99.
    p.drawLine(0, kBannerHeight - 1, kWidth, kBannerHeight - 1);
}

// Static, so the help menu and the sixth button share it; it returns the page it opened.
QWidget *MainMenu::openAbout() { return Navigation::openNew<AboutPage>(); }

QWidget *MainMenu::openCredits() { return Navigation::openNew<CreditsPage>(); }
