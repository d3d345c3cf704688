// The layout check must see each kind of flaw it is there for, and must stay quiet
// about layouts that only look close: a check that cries wolf gets switched off.

#include "tests/GuiSupport.h"
#include "tests/LayoutInspector.h"
#include "ui/widgets/PictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <functional>

namespace {

using Builder = std::function<void(QWidget *)>;

// Each helper names its widget, and that object name is what the inspector's findings are matched
// on in the expected "widget:kind" strings. This one makes a centred label at a fixed geometry in
// the 9-point font from Fonts::font, wrapping only when asked.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry, bool wrap = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(Fonts::font(9, true));
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A bare QFrame. With no frame shape it stands for a rule or connector line; the tidy and
// frame-edge rows set QFrame::Box on the one they return.
QFrame *frame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    return f;
}

QLineEdit *box(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = new QLineEdit(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setAlignment(Qt::AlignCenter);
    b->setFont(Fonts::font(8, true));
    // With the extra text margins at zero, the room for the digits depends only on the box width
    // and its style, which is what the two score rows compare.
    b->setTextMargins(0, 0, 0, 0);
    return b;
}

PictureButton *pictureButton(QWidget *parent, const char *name, const QString &word, qreal points, const QRect &geometry)
{
    auto *b = new PictureButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    // The word is painted at the given point size. The sibling row below depends on this size
    // differing between two buttons.
    b->setPictureText(word, Fonts::font(points, true), Qt::white, 30);
    return b;
}

OutlookMark *mark(QWidget *parent, const QRect &geometry)
{
    auto *m = new OutlookMark(parent);
    // Every mark gets the same name, so rows that place a mark expect it to be reported as
    // "Marca".
    m->setObjectName(QStringLiteral("Marca"));
    m->setGeometry(geometry);
    return m;
}

} // namespace

// Lets a std::function that fills the window travel as a QTest data column.
Q_DECLARE_METATYPE(Builder)

class TestLayoutInspector : public QObject {
    Q_OBJECT

private slots:
    // Fonts are installed once, before any case, so every text measurement uses the same faces.
    void initTestCase() { Fonts::install(); }

    void findsWhatIsWrong_data()
    {
        QTest::addColumn<Builder>("build");
        // Findings are compared in order, after repeats are removed, and an empty list means the
        // screen must pass.
        QTest::addColumn<QStringList>("expected");  // widget:kind

        // Every widget here sits next to a flaw without making one. The row fails if the inspector
        // reports anything at all.
        QTest::newRow("a tidy screen") << Builder([](QWidget *w) {
            // Two table cells with a rule along their common edge, a name on its frame,
            // a two-digit score, a wrapped note with room to spare.
            label(w, "Dato", QStringLiteral("Capital"), {10, 10, 80, 20});
            label(w, "Valor", QStringLiteral("Estocolmo"), {90, 10, 100, 20});
            // Dato spans x 10–89 and Valor spans x 90–189. The 2-pixel rule covers x 89–90, so it
            // lies on their shared edge, clear of either cell's centred text.
            frame(w, "Regla", {89, 10, 2, 20});
            frame(w, "Marco", {10, 40, 120, 24})->setFrameShape(QFrame::Box);
            // The label spans x 13–126 inside the box's x 10–129, an inset of 3 pixels, so the box
            // border runs around the name rather than through it.
            label(w, "Nombre", QStringLiteral("Alemania"), {13, 40, 114, 24});
            box(w, "Penal", QStringLiteral("11"), {140, 40, 24, 22});
            label(w, "Nota", QStringLiteral("Posicionando el Mouse encima del Icono"), {10, 80, 180, 60}, true);
            pictureButton(w, "Uno", QStringLiteral("ESTADIOS"), 9, {200, 10, 105, 97});
            pictureButton(w, "Dos", QStringLiteral("HISTORIA DE MUNDIALES"), 9, {200, 110, 105, 97});
            // The mark covers x 108–125 and y 43–60, inside Nombre's 13–126 by 40–63. It sits to
            // the right of the centred "Alemania", not over its letters.
            mark(w, {108, 43, 18, 18});  // beside the centred name, within its label
        }) << QStringList();

        QTest::newRow("a name wider than its label") << Builder([](QWidget *w) {
            label(w, "Nombre", QStringLiteral("Trinidad y Tobago"), {10, 10, 60, 20});
        }) << QStringList{"Nombre:clipped"};
        QTest::newRow("a two-line name in a one-line label") << Builder([](QWidget *w) {
            // At 90 pixels wide the wrapped name needs two lines, but an 18-pixel height holds
            // only one.
            label(w, "Figura", QStringLiteral("Yoshikatsu Kawaguchi"), {10, 10, 90, 18}, true);
        }) << QStringList{"Figura:clipped"};
        QTest::newRow("a score wider than its box") << Builder([](QWidget *w) {
            // Three digits in a 16-pixel box, against the tidy row's two digits in 24 pixels.
            box(w, "Penal", QStringLiteral("110"), {10, 10, 16, 22});
        }) << QStringList{"Penal:clipped"};
        QTest::newRow("a caption longer than its button") << Builder([](QWidget *w) {
            auto *b = new QPushButton(QStringLiteral("Rumbo a la Final"), w);
            b->setObjectName(QStringLiteral("Boton"));
            b->setGeometry(10, 10, 50, 30);
        }) << QStringList{"Boton:clipped"};
        // A single unbroken word has nowhere to wrap, so at 12 points it overruns 50 pixels.
        QTest::newRow("a painted name too long for its button") << Builder([](QWidget *w) {
            pictureButton(w, "Boton", QStringLiteral("HISTORIADEMUNDIALES"), 12, {10, 10, 50, 50});
        }) << QStringList{"Boton:clipped"};

        QTest::newRow("a connector through a score box") << Builder([](QWidget *w) {
            box(w, "Penal", QStringLiteral("0"), {40, 10, 22, 20});
            // The line covers x 50–51 and y 0–59, straight through the box at x 40–61, y 10–29.
            // Only the box is reported, not the line.
            frame(w, "Line9", {50, 0, 2, 60});
        }) << QStringList{"Penal:crossed"};
        QTest::newRow("a line through a flag") << Builder([](QWidget *w) {
            auto *flag = new FlagView(w);
            flag->setObjectName(QStringLiteral("Bandera"));
            flag->setGeometry(40, 40, 26, 20);
            // The line covers y 49–50, across the flag's y 40–59 over its whole width.
            frame(w, "Linea", {30, 49, 60, 2});
        }) << QStringList{"Bandera:crossed"};
        QTest::newRow("a line through a name's words") << Builder([](QWidget *w) {
            label(w, "Nombre", QStringLiteral("Argentina"), {10, 10, 120, 20});
            // The label spans x 10–129, so x 70 is near its centre, where the centred word is
            // drawn.
            frame(w, "Linea", {70, 0, 2, 40});
        }) << QStringList{"Nombre:crossed"};
        QTest::newRow("a frame's edge across a flag") << Builder([](QWidget *w) {
            auto *flag = new FlagView(w);
            flag->setObjectName(QStringLiteral("Bandera"));
            flag->setGeometry(40, 40, 26, 20);
            // The box frame's left edge at x 50 falls inside the flag's x 40–65. The flag is
            // reported, not the frame.
            frame(w, "Marco", {50, 30, 80, 60})->setFrameShape(QFrame::Box);
        }) << QStringList{"Bandera:crossed"};

        QTest::newRow("two names over each other") << Builder([](QWidget *w) {
            label(w, "Estadio", QStringLiteral("Arena AufSchalke"), {10, 10, 140, 20});
            // Ciudad starts at y 18, inside Estadio's y 10–29 and x range. Only the label created
            // second is expected.
            label(w, "Ciudad", QStringLiteral("Gelsenkirchen"), {40, 18, 140, 20});
        }) << QStringList{"Ciudad:overlaps"};

        QTest::newRow("a mark on a name's words") << Builder([](QWidget *w) {
            label(w, "Nombre", QStringLiteral("Serbia y Montenegro"), {10, 10, 130, 20});
            // The mark at x 110–127 lands on the right part of the centred name in a label
            // spanning x 10–139.
            mark(w, {110, 11, 18, 18});
        }) << QStringList{"Marca:overlaps"};
        QTest::newRow("a mark on a flag") << Builder([](QWidget *w) {
            auto *flag = new FlagView(w);
            flag->setObjectName(QStringLiteral("Bandera"));
            flag->setGeometry(40, 40, 26, 20);
            // The mark's x 60–77 meets the flag's x 40–65 at the same height.
            mark(w, {60, 40, 18, 18});
        }) << QStringList{"Marca:overlaps"};

        QTest::newRow("a label past the window's edge") << Builder([](QWidget *w) {
            // The label reaches y 280 + 40 = 320, past the window's fixed 300-pixel height.
            label(w, "Podio", QStringLiteral("1"), {150, 280, 40, 40});
        }) << QStringList{"Podio:outside"};
        QTest::newRow("a flag past its frame") << Builder([](QWidget *w) {
            QFrame *row = frame(w, "Fila", {10, 10, 100, 30});
            auto *flag = new FlagView(row);
            flag->setObjectName(QStringLiteral("Bandera"));
            // In its frame's coordinates the flag covers x 80–113 and y 15–40, beyond the 100 × 30
            // frame. The frame itself fits in the window.
            flag->setGeometry(80, 15, 34, 26);
        }) << QStringList{"Bandera:outside"};

        QTest::newRow("prose that scrolls") << Builder([](QWidget *w) {
            auto *area = new QScrollArea(w);
            area->setObjectName(QStringLiteral("Texto"));
            area->setGeometry(10, 10, 180, 60);
            // Only the horizontal bar is switched off, so the six lines overflow the 60-pixel
            // height into a vertical scroll.
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto *text = new QLabel(QStringLiteral("Uno.\nDos.\nTres.\nCuatro.\nCinco.\nSeis."));
            text->setFont(Fonts::font(9));
            area->setWidget(text);
        }) << QStringList{"Texto:scrolls"};
        QTest::newRow("prose cut where the bar is switched off") << Builder([](QWidget *w) {
            auto *area = new QScrollArea(w);
            area->setObjectName(QStringLiteral("Texto"));
            area->setGeometry(10, 10, 180, 60);
            // With the vertical bar off the text is simply cut, and that case is reported with the
            // same kind as scrolling.
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto *text = new QLabel(QStringLiteral("Uno.\nDos.\nTres.\nCuatro.\nCinco.\nSeis."));
            text->setFont(Fonts::font(9));
            area->setWidget(text);
        }) << QStringList{"Texto:scrolls"};

        QTest::newRow("sibling buttons in two type sizes") << Builder([](QWidget *w) {
            pictureButton(w, "Uno", QStringLiteral("ESTADIOS"), 9, {10, 10, 105, 97});
            // Only the second button, at 8 points against its sibling's 9, is expected.
            pictureButton(w, "Dos", QStringLiteral("SEDES"), 8, {10, 120, 105, 97});
        }) << QStringList{"Dos:typesize"};
    }

    void findsWhatIsWrong()
    {
        QFETCH(Builder, build);
        QFETCH(QStringList, expected);
        QWidget window;
        // A fixed 320 × 300 window gives the "outside" row a known edge.
        window.setFixedSize(320, 300);
        build(&window);
        window.show();
        // Geometry and text layout are inspected only after the window is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList found;
        for (const LayoutFlaw &f : LayoutInspector::inspect(&window))
            found << f.widget + QLatin1Char(':') + f.kind;
        // One widget can yield the same kind more than once, so repeats are collapsed before
        // comparing.
        found.removeDuplicates();
        QCOMPARE(found, expected);
    }

    // Each hidden widget would cause a flaw if shown: the label would clip, and Line9 would cross
    // Penal. Only the visible box is left, and nothing must be reported.
    void hiddenControlsAreNotLookedAt()
    {
        QWidget window;
        window.setFixedSize(200, 100);
        label(&window, "Nombre", QStringLiteral("Trinidad y Tobago"), {10, 10, 30, 20})->hide();
        box(&window, "Penal", QStringLiteral("0"), {40, 40, 22, 20});
        frame(&window, "Line9", {50, 0, 2, 100})->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(LayoutInspector::inspect(&window).isEmpty());
    }
};

QTEST_MAIN(TestLayoutInspector)
#include "tst_layoutinspector.moc"
