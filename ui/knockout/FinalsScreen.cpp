/*
 * Builds the finals screen: a banner whose date and venue bars feed a match panel, the two
 * semi-finals in mirrored halves, the third-place match and the final, and a podium for the top
 * three. Each name, flag and score box is registered with a BoardView under the board's numbers.
 * Once everything exists, the board opens with the semi-finalists passed in, and the view then
 * shows its state and keeps both sides in step. The banner must be built before anything that uses
 * the panel.
 */
#include "ui/knockout/FinalsScreen.h"

#include "ui/widgets/Art.h"
#include "ui/knockout/BoardView.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/knockout/KnockoutNames.h"
#include "ui/knockout/KnockoutPlaces.h"
#include "ui/widgets/MatchInfoPanel.h"
#include "ui/widgets/Pictures.h"
#include "core/TournamentData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int kWidth = 794;
constexpr int kHeight = 543;
// Boxes 28 wide every 31 px leave 3-px gaps between them.
constexpr int kBox = 28, kBoxStep = 31, kRow = 24;

using KnockoutLayout::Place;
using KnockoutLayout::Podium;
using KnockoutLayout::Row;

// For example, named("Imfin", 2) gives "Imfin_2".
QString named(const char *array, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i); }

// For example, on the right x = 40 and width 140 become 794 - 40 - 140 = 614.
QRect mirrored(bool right, int x, int y, int w, int h) { return right ? QRect(kWidth - x - w, y, w, h) : QRect(x, y, w, h); }

// The podium steps: centre highest, runner-up left, third right and a little lower.
// All stand on the window's bottom edge, each tall enough to hold its number whole.
constexpr QRect kStepCentre{300, 483, 194, 60};
// Each step's bottom is 543, the window height: 483 + 60, 499 + 44 and 509 + 34.
constexpr QRect kStepLeft{116, 499, 184, 44};
constexpr QRect kStepRight{494, 509, 184, 34};
constexpr int kStepBand = 5;  // the coloured top of a step

} // namespace

FinalsScreen::FinalsScreen(const QStringList &semifinalists, QWidget *parent)
    : Screen(QStringLiteral("FrmgruposFinales"), caption(), {kWidth, kHeight}, parent)
{
    addExitCommand(QStringLiteral("Salir"));
    // The view must exist before the builders register controls with it.
    m_view = new BoardView(m_board, this);
    Controls::setBackground(surface(), Palette::PitchDark);
    surface()->setBackgroundPainter([this](QPainter &p) { paintBackground(p); });
    // The banner creates m_panel, which the clock hovers and the mouse-move link below rely on.
    buildBanner();
    buildSemifinals();
    buildLastMatches();
    buildPodium();
    // The store uses the finals object names and sits at y = 527.
    BoardView::addFlagStore(surface(), kHeight - 16, true);
    connect(surface(), &Surface::bareMouseMove, m_panel, &MatchInfoPanel::clear);
    buildTabOrder();

    // The names and the replay run on the board alone; the controls then show the result.
    m_board.open(semifinalists);
    m_view->connectBoard();
    new KnockoutNames(m_board, *m_view, m_panel);
}

FinalsScreen::~FinalsScreen()
{
    // The board goes before the boxes that feed it: cut them off from it first.
    delete m_view;
}

FileResult FinalsScreen::save() { return m_board.save(); }

void FinalsScreen::paintBackground(QPainter &p) const
{
    const qreal dpr = surface()->devicePixelRatioF();
    p.drawPixmap(0, 0, Art::picture(Art::artResource(QStringLiteral("pitch-background")), surface()->size(), dpr));
    // The framed date-and-venue area in the banner.
    p.setPen(QPen(Palette::GoldDeep, 2));
    p.setBrush(Palette::NightDeep);
    // The frame covers x 282 to 512 and y 8 to 98 and surrounds the two sign bars that buildBanner
    // places at 292 to 502.
    p.drawRoundedRect(QRectF(282, 8, 230, 90), 6, 6);
    // Lines joining the semi-finals to each other and down the middle to the last two matches.
    p.setPen(QPen(QColor(0xF3, 0xCF, 0x5A, 190), 2));
    // Between the rows of the semi-finals, clear of their penalty boxes.
    p.drawLine(318, 160, 476, 160);
    // The middle line drops to 236, just above the TERCER PUESTO heading at 238.
    p.drawLine(397, 160, 397, 236);
    p.setFont(Fonts::font(9, true));
    p.setPen(Palette::Gold);
    p.drawText(QRect(0, 106, kWidth, 16), Qt::AlignCenter, QStringLiteral("SEMIFINALES"));
    p.drawText(QRect(0, 238, kWidth, 16), Qt::AlignCenter, QStringLiteral("TERCER PUESTO"));
    p.drawText(QRect(0, 318, kWidth, 16), Qt::AlignCenter, QStringLiteral("FINAL"));
    Art::drawPodiumStep(p, kStepCentre, Palette::Gold, kStepBand);
    Art::drawPodiumStep(p, kStepLeft, Palette::Silver, kStepBand);
    Art::drawPodiumStep(p, kStepRight, Palette::Bronze, kStepBand);
    // Each number centred in its step below the coloured band.
    p.setFont(Fonts::font(16, true));
    p.setPen(QColor(255, 255, 255, 60));
    // For the centre step the text box runs from 488 to 543, below the band.
    p.drawText(kStepCentre.adjusted(0, kStepBand, 0, 0), Qt::AlignCenter, QStringLiteral("1"));
    p.drawText(kStepLeft.adjusted(0, kStepBand, 0, 0), Qt::AlignCenter, QStringLiteral("2"));
    p.drawText(kStepRight.adjusted(0, kStepBand, 0, 0), Qt::AlignCenter, QStringLiteral("3"));
}

void FinalsScreen::buildBanner()
{
    QWidget *s = surface();
    auto *germany = new ArtView(Art::artResource(QStringLiteral("banner-germany")), s);
    germany->setObjectName(QStringLiteral("Picture2"));
    germany->setGeometry(10, 8, 260, 90);
    germany->setCaption(QStringLiteral("Mundial\nAlemania 2006"), Fonts::font(11, true), Palette::Gold, QRect(150, 10, 106, 70));
    auto *trophy = new ArtView(Art::artResource(QStringLiteral("banner-trophy")), s);
    trophy->setObjectName(QStringLiteral("Picture1"));
    trophy->setGeometry(kWidth - 270, 8, 260, 90);
    const QFont sign = Fonts::font(13.5, true);
    // Each bar is a black 210 x 32 label, in the same column as the painted frame.
    auto bar = [&](const QString &name, int y) {
        QLabel *l = Controls::label(s, name, QString(), {292, y, 210, 32}, sign, Palette::SignYellow);
        Controls::setBackground(l, Qt::black);
        return l;
    };
    QLabel *estadio = bar(QStringLiteral("Lblestadio"), 18);
    QLabel *fecha = bar(QStringLiteral("LblFecha"), 56);
    // The panel gets no separate frames here, because the painted banner frame surrounds the bars.
    m_panel = new MatchInfoPanel(MatchInfoPanel::Backdrop::BannerFrame, fecha, estadio, {}, this);
}

void FinalsScreen::buildSemifinals()
{
    QWidget *s = surface();
    for (int half = 0; half < 2; ++half) {
        const bool right = half == 1;
        for (int t = 0; t < 2; ++t) {
            // Half 0 holds places 0 and 1 and half 1 holds places 2 and 3, in rows at y 128 and
            // 168.
            const Place at{Row::Outer, 2 * half + t};
            const int y = 128 + t * 40;
            auto *label = Controls::label(s, KnockoutPlaces::slotName(KnockoutScreen::Finals, at), QString(),
                                          mirrored(right, 40, y, 140, kRow), Fonts::font(9.5, true), Qt::white);
            Controls::setBackground(label, QColor(0x0A, 0x16, 0x33));
            auto *flag = new FlagView(s);
            flag->setObjectName(named("ImSemi", KnockoutPlaces::number(KnockoutScreen::Finals, at)));
            flag->setGeometry(mirrored(right, 184, y, 32, kRow));
            m_view->addSlot(m_board.slotOf(at), label, flag);
            // Boxes stand at 222, 253 and 284. On the right they mirror to 544, 513 and 482.
            for (int k = 0; k < 3; ++k)
                m_view->addBox(m_board.boxOf(at, BoxKind(k)), Controls::scoreBox(s, KnockoutPlaces::boxName(at, BoxKind(k)),
                                                                               mirrored(right, 222 + k * kBoxStep, y, kBox, kRow)));
        }
        // One clock per semi-final, taken from the match at the half's upper place. It sits at the
        // outer edge, y 144 to 168, left of the names.
        const int number = KnockoutLayout::matchAt(KnockoutScreen::Finals, {Row::Outer, 2 * half})->clock;
        auto *clock = new ClockIcon(number, Art::artResource(QStringLiteral("clock-pitch")), s);
        clock->setObjectName(KnockoutPlaces::clockName(number));
        m_view->addClock(number, clock);
        clock->setGeometry(mirrored(right, 2, 144, 36, 24));
        connect(clock, &ClockIcon::hovered, this, [this](int k) { m_panel->showKnockoutMatch(true, k); });
    }
}

void FinalsScreen::buildLastMatches()
{
    QWidget *s = surface();
    // Third place above, the final below with larger names.
    const struct {
        KnockoutLayout::Round round;
        int y;
        qreal size;
    } rows[] = {{KnockoutLayout::Round::ThirdPlace, 256, 10}, {KnockoutLayout::Round::Final, 336, 13}};
    for (const auto &row : rows) {
        const KnockoutLayout::Match *match = nullptr;
        // If several matches share the round, the last one in the layout is kept. A match must be
        // found, because it is dereferenced below.
        for (const KnockoutLayout::Match &m : m_board.layout().matches) {
            if (m.round == row.round)
                match = &m;
        }
        // Only the final, at size 13, gets 30-px rows.
        const int height = row.size > 11 ? 30 : kRow;
        for (int side = 0; side < 2; ++side) {
            const bool right = side == 1;
            const Place at = match->side(side);
            const int index = KnockoutPlaces::number(KnockoutScreen::Finals, at);
            auto *label = Controls::label(s, KnockoutPlaces::slotName(KnockoutScreen::Finals, at), QString(),
                                          mirrored(right, 70, row.y, 200, height), Fonts::font(row.size, true), Qt::white);
            Controls::setBackground(label, QColor(0x0A, 0x16, 0x33));
            auto *flag = new FlagView(s);
            flag->setObjectName(named("Imfin", index));
            // The flag is centred under its name, 4 px below it: 70 + 100 - 18 = 152, and 152 + 18
            // = 170 is the name's centre.
            flag->setGeometry(mirrored(right, 70 + 100 - 18, row.y + height + 4, 36, 27));
            m_view->addSlot(m_board.slotOf(at), label, flag);
            for (int k = 0; k < 3; ++k)
                m_view->addBox(m_board.boxOf(at, BoxKind(k)),
                               Controls::scoreBox(s, KnockoutPlaces::boxName(at, BoxKind(k)),
                                                  mirrored(right, 282 + k * kBoxStep, row.y + (height - kRow) / 2, kBox, kRow)));
        }
        auto *clock = new ClockIcon(match->clock, Art::artResource(QStringLiteral("clock-pitch")), s);
        clock->setObjectName(KnockoutPlaces::clockName(match->clock));
        m_view->addClock(match->clock, clock);
        // One clock per match, at the right edge (x = 750) and not mirrored.
        clock->setGeometry(kWidth - 44, row.y + (height - 24) / 2, 36, 24);
        connect(clock, &ClockIcon::hovered, this, [this](int k) { m_panel->showKnockoutMatch(true, k); });
    }
}

void FinalsScreen::buildPodium()
{
    QWidget *s = surface();
    const struct {
        Podium podium;
        const char *flag, *title;
        QRect step;
        int flagSize;
    } places[] = {
        {Podium::Champion, "ImCampeon", "Label1", kStepCentre, 56},
        {Podium::RunnerUp, "ImSubcampeon", "Label2", kStepLeft, 44},
        {Podium::Third, "ImTercero", "Label3", kStepRight, 40},
    };
    for (const auto &place : places) {
        const QRect step = place.step;
        const int titleTop = step.top() - 20;
        const int nameTop = titleTop - 22;
        // The title takes 20 px above the step and the name 22 px above that, and the flag keeps a
        // 4:3 shape. For the champion: title at 463, name at 441, and a 56 x 42 flag at 441 - 42 -
        // 3 = 396.
        const int flagH = place.flagSize * 3 / 4;
        auto *flag = new FlagView(s);
        flag->setObjectName(QString::fromLatin1(place.flag));
        flag->setGeometry(step.center().x() - place.flagSize / 2, nameTop - flagH - 3, place.flagSize, flagH);
        const Place at = KnockoutLayout::podium(place.podium);
        auto *name = Controls::label(s, KnockoutPlaces::slotName(KnockoutScreen::Finals, at), QString(),
                                     {step.left(), nameTop, step.width(), 22},
                                     Fonts::font(place.step == kStepCentre ? 12 : 10.5, true), Palette::SignYellow);
        // The title is fixed text and is not registered with the view. Only the name and flag
        // follow the board.
        Controls::label(s, QString::fromLatin1(place.title), KnockoutPlaces::podiumTitle(place.podium),
                        {step.left(), titleTop, step.width(), 18}, Fonts::font(9, true), Palette::Gold);
        m_view->addSlot(m_board.slotOf(at), name, flag);
    }
}

void FinalsScreen::buildTabOrder()
{
    const QList<QLineEdit *> boxes = m_view->boxesInPlayOrder();
    // There is no button on this screen, so the chain holds score boxes only.
    for (int i = 1; i < boxes.size(); ++i)
        setTabOrder(boxes[i - 1], boxes[i]);
    boxes.first()->setFocus();
}
