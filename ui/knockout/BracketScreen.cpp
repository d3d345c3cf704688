/*
 * Builds the round-of-16 and quarter-final screen over a bracket board. The two halves are the
 * same layout, the right one mirrored, and each registers its names, flags, score boxes and clocks
 * with a BoardView. The middle band holds the date and venue panel, the finals button and the
 * semi-finalists' flags and lines. After the controls exist, the board opens, and the view then
 * shows the result and keeps both sides in step. The button and its lines are shown only while the
 * board reports the finals open, and clicking the button opens the finals with the board's
 * semi-finalists.
 */
#include "ui/knockout/BracketScreen.h"

#include "ui/widgets/Art.h"
#include "ui/knockout/BoardView.h"
#include "ui/widgets/Controls.h"
#include "ui/knockout/FinalsScreen.h"
#include "ui/widgets/Fonts.h"
#include "ui/knockout/KnockoutNames.h"
#include "ui/knockout/KnockoutPlaces.h"
#include "ui/widgets/MatchInfoPanel.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/Pictures.h"
#include "core/TournamentData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kWidth = 794;
constexpr int kHeight = 562;
constexpr int kRow = 20;        // one team row
constexpr int kBox = 22;        // a score box
// Boxes 22 wide every 24 px leave 2-px gaps, so three boxes span 2 * 24 + 22 = 70 px. This makes
// kCuarJoinX 172 + 70 + 8 = 250 and kChannelX 312 + 70 + 7 = 389.
constexpr int kBoxStep = 24;

// Horizontal places, measured from the outer edge of a half.
constexpr int kClockX = 4;
// These x values are measured for the left half; buildHalf mirrors each one for the right half.
constexpr int kOctNameX = 28, kOctNameW = 112;
constexpr int kOctFlagX = 143;
constexpr int kOctBoxX = 172;                       // three boxes, to 242
constexpr int kCuarNameX = 172, kCuarNameW = 108;
constexpr int kCuarFlagX = 283;
constexpr int kCuarBoxX = 312;                      // three boxes, to 382
constexpr int kSemiNameX = 286, kSemiNameW = 96;
constexpr int kFlagW = 26, kFlagH = 20;
// A quarter-final's two names are joined beyond the round-of-16 boxes, which stand
// between them: the line must pass clear of them when extra time and penalties show.
constexpr int kCuarJoinX = kOctBoxX + 2 * kBoxStep + kBox + 8;
// The semi-finalists' lines run down the free channel between the two halves' last
// boxes to the button, so they cross neither a box nor a flag on the way.
constexpr int kChannelX = kCuarBoxX + 2 * kBoxStep + kBox + 7;

// The top of the first row of each round-of-16 match in a half, top to bottom.
constexpr int kMatchTops[4] = {40, 120, 346, 426};

using KnockoutLayout::Place;
using KnockoutLayout::Row;

// Left half: the first eight places of the round of 16, right half the other eight;
// the semi-finalists likewise two and two.
constexpr int kOctPerHalf = 8, kSemisPerHalf = 2;

// For example, named("ImOCT", 3) gives "ImOCT_3".
QString named(const char *array, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i); }

// The place must belong to a match on this screen, because the lookup's result is dereferenced
// directly.
int clockOf(Place place) { return KnockoutLayout::matchAt(KnockoutScreen::Bracket, place)->clock; }

} // namespace

QString BracketScreen::caption()
{
    return QStringLiteral("Torvelo Alemania 2006 - Partidos de la llave - Resolucion Optima 800 x 600");
}

BracketScreen::BracketScreen(QWidget *parent)
    : Screen(QStringLiteral("FrmgruposLLAVE"), caption(), {kWidth, kHeight}, parent)
{
    // The view must exist before the builders, because they register every control with it.
    m_view = new BoardView(m_board, this);
    Controls::setBackground(surface(), Palette::PitchDark);
    surface()->setBackgroundPainter([this](QPainter &p) { paintBackground(p); });
    // The halves must come first: the middle band places the semi-finalists' flags and lines from
    // the labels the halves registered. The band also creates the button that the tab order needs.
    buildHalf(false);
    buildHalf(true);
    buildMiddleBand();
    // The store sits at y = 562 - 18 = 544, at the bottom of the screen.
    BoardView::addFlagStore(surface(), kHeight - 18, false);
    buildTabOrder();

    // Seeding and the replay run on the board alone; the controls then show the result.
    m_board.open();
    // Opening first and connecting after means only the finished state is copied in. Edits are
    // wired only after that copy.
    m_view->connectBoard();
    new KnockoutNames(m_board, *m_view, m_panel);
    // The button and lines first match the board as opened, then follow each later check.
    showFinalsWay(m_board.finalsOpen());
    connect(&m_board, &BracketBoard::finalsOpenChecked, this, &BracketScreen::showFinalsWay);
}

BracketScreen::~BracketScreen()
{
    // The board goes before the boxes that feed it: cut them off from it first.
    delete m_view;
}

FileResult BracketScreen::save() { return m_board.save(); }

void BracketScreen::paintBackground(QPainter &p) const
{
    p.drawPixmap(0, 0, Art::picture(Art::artResource(QStringLiteral("pitch-background")), surface()->size(),
                                    surface()->devicePixelRatioF()));
    p.setFont(Fonts::font(8, true));
    p.setPen(Palette::Gold);
    const QRect top(0, 14, kWidth, 18);
    p.drawText(top.adjusted(kOctNameX, 0, 0, 0), Qt::AlignLeft, QStringLiteral("OCTAVOS DE FINAL"));
    p.drawText(top.adjusted(0, 0, -kOctNameX, 0), Qt::AlignRight, QStringLiteral("OCTAVOS DE FINAL"));
    // The centre heading's rect is inset by 292 px on each side, which leaves 292 to 502 around
    // the middle.
    p.drawText(top.adjusted(kCuarBoxX - 20, 0, -(kCuarBoxX - 20), 0), Qt::AlignCenter, QStringLiteral("CUARTOS DE FINAL"));
}

void BracketScreen::buildHalf(bool right)
{
    QWidget *s = surface();
    // Mirrors a rectangle measured from the left edge into the right half.
    auto place = [right](int x, int y, int w, int h) { return right ? QRect(kWidth - x - w, y, w, h) : QRect(x, y, w, h); };
    const QColor lineColor(0xF3, 0xCF, 0x5A, 200);
    const int side = right ? 1 : 0;
    auto connector = [&](int x, int y, int w, int h) {
        // Each half adds 12 lines, so the left half names Line1 to Line12 and the right Line13 to
        // Line24. buildMiddleBand continues from Line25.
        Controls::line(s, QStringLiteral("Line%1").arg(++m_connectors), place(x, y, w, h), lineColor);
    };
    auto nameSlot = [&](Place at, int shapeNumber, const QString &flagName, QRect name, QRect flag) {
        Controls::panel(s, QStringLiteral("Shape%1").arg(shapeNumber), name, QColor(10, 22, 51, 210), Palette::GoldDeep);
        auto *label = Controls::label(s, KnockoutPlaces::slotName(KnockoutScreen::Bracket, at), QString(),
                                      name.adjusted(3, 0, -3, 0), Fonts::font(8, true), Qt::white);
        auto *image = new FlagView(s);
        image->setObjectName(flagName);
        image->setGeometry(flag);
        m_view->addSlot(m_board.slotOf(at), label, image);
    };
    const QFont boxFont = Fonts::font(8, true);
    auto boxes = [&](Place at, int x, int y) {
        // Three boxes per place in BoxKind order 0, 1, 2, each 24 px right of the one before.
        for (int k = 0; k < 3; ++k)
            m_view->addBox(m_board.boxOf(at, BoxKind(k)), Controls::scoreBox(s, KnockoutPlaces::boxName(at, BoxKind(k)),
                                                                           place(x + k * kBoxStep, y, kBox, kRow), boxFont));
    };

    for (int m = 0; m < 4; ++m) {
        const int top = kMatchTops[m];
        // Match m of a half starts at line side * 8 + 2m, so the right half's last match starts at
        // 8 + 6 = 14.
        const Place upper{Row::Outer, side * kOctPerHalf + 2 * m};
        for (int t = 0; t < 2; ++t) {
            const Place at{Row::Outer, upper.line + t};
            // index runs from 1 to 16 over the whole bracket and numbers both the shape and the
            // ImOCT flag.
            const int index = at.line + 1;
            // The two rows stand 44 px apart, so the quarter-finalist at top + 22 lies halfway
            // between them.
            const int y = top + t * 44;
            nameSlot(at, index, named("ImOCT", index), place(kOctNameX, y, kOctNameW, kRow),
                     place(kOctFlagX, y, kFlagW, kFlagH));
            boxes(at, kOctBoxX, y);
        }
        // The quarter-finalist stands between the two rows, under the upper row's boxes.
        const Place quarter = KnockoutLayout::matchAt(KnockoutScreen::Bracket, upper)->winnerTo;
        const int first = KnockoutPlaces::number(KnockoutScreen::Bracket, quarter);
        // Quarter-finalist shapes are numbered from 17: a place number of 3 gives 16 + (3 + 1) / 2
        // = 18.
        nameSlot(quarter, 16 + (first + 1) / 2, named("ImCuar", first),
                 place(kCuarNameX, top + 22, kCuarNameW, kRow), place(kCuarFlagX, top + 22, kFlagW, kFlagH));
        boxes(quarter, kCuarBoxX, top + 22);
        const int clock = clockOf(upper);
        auto *icon = new ClockIcon(clock, Art::artResource(QStringLiteral("clock")), s);
        icon->setObjectName(KnockoutPlaces::clockName(clock));
        m_view->addClock(clock, icon);
        icon->setGeometry(place(kClockX, top + 22, 22, 22));
        // m_panel is read only when the hover happens, by which time buildMiddleBand has set it.
        connect(icon, &ClockIcon::hovered, this, [this](int k) { m_panel->showKnockoutMatch(false, k); });
        // Joins the two names and leads inwards to the quarter-finalist.
        connector(kOctNameX + kOctNameW / 2, top + kRow, 2, 24);
        // Runs along the quarter row's middle, top + 31, from x = 84 to the quarter name at 172,
        // which is 88 px.
        connector(kOctNameX + kOctNameW / 2, top + 22 + kRow / 2 - 1, kCuarNameX - kOctNameX - kOctNameW / 2, 2);
    }
    for (int q = 0; q < 2; ++q) {
        const int upper = kMatchTops[2 * q] + 22;
        const int lower = kMatchTops[2 * q + 1] + 22;
        const Place semi{Row::Last, side * kSemisPerHalf + q};
        // For q = 0 the quarter rows are at 62 and 142, which puts the semi-finalist at 102. For q
        // = 1 they are at 368 and 448, which gives 408.
        const int semiY = (upper + lower) / 2;
        auto *label = Controls::label(s, KnockoutPlaces::slotName(KnockoutScreen::Bracket, semi), QString(),
                                      place(kSemiNameX, semiY, kSemiNameW, kRow), Fonts::font(8.5, true), Palette::SignYellow);
        // Shapes 29 to 32 frame the four semi-finalists. Each frame copies its label's rect and is
        // created after the label, so it must be stacked under it.
        QFrame *shape = Controls::panel(s, QStringLiteral("Shape%1").arg(29 + side * 2 + q), label->geometry(),
                                        QColor(10, 22, 51, 230), Palette::SignYellow);
        shape->stackUnder(label);
        // No geometry is set here, because buildMiddleBand places this flag next to the button.
        auto *flag = new FlagView(s);
        flag->setObjectName(named("ImSemi", KnockoutPlaces::number(KnockoutScreen::Bracket, semi)));
        m_view->addSlot(m_board.slotOf(semi), label, flag);
        // The clock is the one for the match that feeds this semi place.
        const int clock = KnockoutLayout::origin(KnockoutScreen::Bracket, semi).match->clock;
        auto *icon = new ClockIcon(clock, Art::artResource(QStringLiteral("clock")), s);
        icon->setObjectName(KnockoutPlaces::clockName(clock));
        m_view->addClock(clock, icon);
        icon->setGeometry(place(kCuarJoinX + 8, upper + kRow + 2, 22, 22));
        connect(icon, &ClockIcon::hovered, this, [this](int k) { m_panel->showKnockoutMatch(false, k); });
        // Joins the two quarter-finalists and leads to the semi-finalist.
        connector(kCuarJoinX, upper + kRow, 2, lower - upper - kRow);
        connector(kCuarJoinX, semiY + kRow / 2 - 1, kSemiNameX - kCuarJoinX, 2);
        // The icon was created before the two lines, and raising it puts it above widgets made
        // after it.
        icon->raise();
    }
}

void BracketScreen::buildMiddleBand()
{
    QWidget *s = surface();
    const QFont heading = Fonts::font(10, true);
    const QFont sign = Fonts::font(13, true);
    const QRect fecha(24, 228, 250, 56);
    // The venue box mirrors the date box: 794 - 24 - 250 = 520.
    const QRect estadio(kWidth - 24 - 250, 228, 250, 56);
    Controls::label(s, QStringLiteral("Label2"), QStringLiteral("Fecha"), {fecha.x(), 206, fecha.width(), 18}, heading,
                    Palette::Gold);
    Controls::label(s, QStringLiteral("Label1"), QStringLiteral("Lugar"), {estadio.x(), 206, estadio.width(), 18},
                    heading, Palette::Gold);
    auto frame = [&](const QString &name, const QRect &r) {
        QFrame *f = Controls::panel(s, name, r, Qt::black, Palette::SignYellow);
        // Frames start hidden and are handed to the panel with the labels.
        f->hide();
        return f;
    };
    QFrame *shapeFecha = frame(QStringLiteral("ShapeFecha"), fecha);
    QFrame *shapeEstadio = frame(QStringLiteral("ShapeEstadio"), estadio);
    auto *lblFecha = Controls::label(s, QStringLiteral("LblFecha"), QString(), fecha.adjusted(4, 2, -4, -2), sign,
                                     Palette::SignYellow);
    auto *lblEstadio = Controls::label(s, QStringLiteral("Lblestadio"), QString(), estadio.adjusted(4, 2, -4, -2), sign,
                                       Palette::SignYellow);
    lblFecha->hide();
    lblEstadio->hide();
    m_panel = new MatchInfoPanel(MatchInfoPanel::Backdrop::Frames, lblFecha, lblEstadio, {shapeFecha, shapeEstadio}, this);
    // Moving the mouse over the bare surface clears the panel.
    connect(surface(), &Surface::bareMouseMove, m_panel, &MatchInfoPanel::clear);
    // Each box outlined by four thin lines.
    int n = 32;
    // n starts at 32 so that the eight outline lines take Line33 to Line40, after the connectors
    // and semi lines. Each outline lies 4 px outside its box: the date box gives 20, 224, 258 x
    // 64.
    for (const QRect &r : {fecha, estadio}) {
        const QRect o = r.adjusted(-4, -4, 4, 4);
        const QColor c = Palette::GoldDeep;
        Controls::line(s, QStringLiteral("Line%1").arg(++n), {o.left(), o.top(), o.width(), 1}, c);
        Controls::line(s, QStringLiteral("Line%1").arg(++n), {o.left(), o.bottom(), o.width(), 1}, c);
        Controls::line(s, QStringLiteral("Line%1").arg(++n), {o.left(), o.top(), 1, o.height()}, c);
        Controls::line(s, QStringLiteral("Line%1").arg(++n), {o.right(), o.top(), 1, o.height()}, c);
    }

    m_button = new QPushButton(QStringLiteral("Rumbo a la Final"), s);
    m_button->setObjectName(QStringLiteral("CmdHaciaSemi"));
    // Centred, the button covers x 317 to 476 and y 238 to 273.
    m_button->setGeometry(kWidth / 2 - 80, 238, 160, 36);
    m_button->setFont(Fonts::font(10, true));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #F3CF5A, stop:1 #D4A12A);"
        " color: #0A1633; border: 1px solid #5C4306; border-radius: 6px; }"
        "QPushButton:focus { border: 2px solid #FFFFFF; } QPushButton:pressed { background: #9A7212; }"));
    // Hidden until the board reports the finals open, through showFinalsWay.
    m_button->hide();
    connect(m_button, &QPushButton::clicked, this, &BracketScreen::openFinals);

    // The semi-finalists' flags, two above and two below the button. Each name is joined
    // to the button by a short line into the channel and one down (or up) it.
    const QRect b = m_button->geometry();
    const struct {
        int line;
        bool left, above;
    } flags[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const auto &f : flags) {
        const int slot = m_board.slotOf({Row::Last, f.line});
        FlagView *image = m_view->slotFlag(slot);
        // Left flags line up with the button's left edge (x = 317), and right flags end at its
        // right edge (x = 451).
        const int x = f.left ? b.left() : b.right() - kFlagW + 1;
        // Above the button y = 238 - 20 - 6 = 212, and below it y = 273 + 7 = 280.
        const int y = f.above ? b.top() - kFlagH - 6 : b.bottom() + 7;
        image->setGeometry(x, y, kFlagW, kFlagH);
        const QRect name = m_view->slotLabel(slot)->geometry();
        // The right channel mirrors the 2-px line: 794 - 389 - 2 = 403.
        const int channel = f.left ? kChannelX : kWidth - kChannelX - 2;
        const int midY = name.top() + kRow / 2 - 1;
        // A left name spans 286 to 381, so its line runs from 382 to 390 and covers the channel
        // line. A right name starts at 412, so its line runs from 403 to 411.
        const QRect across = f.left ? QRect(name.right() + 1, midY, channel + 2 - name.right() - 1, 2)
                                    : QRect(channel, midY, name.left() - channel, 2);
        // Above, the line runs from the name's middle to the button's top. Below, it runs from
        // just under the button to midY + 1: for the lower left name, that is 274 to 418.
        const QRect down = f.above ? QRect(channel, midY, 2, b.top() - midY) : QRect(channel, b.bottom() + 1, 2, midY + 2 - b.bottom() - 1);
        // Left above takes 25/26, left below 27/28, right above 29/30 and right below 31/32.
        const int line = 25 + (f.left ? 0 : 4) + (f.above ? 0 : 2);
        m_semiLines << Controls::line(s, QStringLiteral("Line%1").arg(line), across, Palette::SignYellow);
        m_semiLines << Controls::line(s, QStringLiteral("Line%1").arg(line + 1), down, Palette::SignYellow);
    }
    for (QWidget *line : m_semiLines)
        line->hide();
}

void BracketScreen::buildTabOrder()
{
    QWidget *previous = nullptr;
    // Each widget is linked after the one chained before it; the first only starts the chain.
    auto chain = [&](QWidget *w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    const QList<QLineEdit *> boxes = m_view->boxesInPlayOrder();
    for (QLineEdit *box : boxes)
        chain(box);
    // The button comes last; while it is hidden, Qt's Tab walk passes over it.
    chain(m_button);
    // Focus starts on the first match's regular box for side 0.
    boxes.first()->setFocus();
}

void BracketScreen::showFinalsWay(bool open)
{
    // Runs once at construction and again on each finalsOpenChecked.
    m_button->setVisible(open);
    for (QWidget *line : m_semiLines)
        line->setVisible(open);
}

QWidget *BracketScreen::openFinals()
{
    // The semi-finalists are read from the board at the click and handed to the new screen, which
    // opens its own board with them.
    return Navigation::openNew<FinalsScreen>(m_board.semifinalists());
}
