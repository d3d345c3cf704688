/*
 * A frameless, fixed-size splash that the user cannot dismiss: keys and mouse presses are ignored,
 * and any close before the end is refused. Time is measured from a QElapsedTimer started by the
 * first show or by start(), whichever comes first. Each tick() brings the state up to the current
 * time through advanceTo(), which shows one more square every kStepMs. It then re-arms a
 * single-shot timer for the next due step. At kCloseMs, finish() closes the splash and calls the
 * callback that opens the main menu. drawContentsFromSecondFrame() holds the costly contents back
 * until after the first paint.
 */
#include "ui/shell/Splash.h"

#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Pictures.h"
#include "core/TournamentData.h"
#include "ui/widgets/WindowTitle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

// The flags of the 32 teams, four by eight, above the maker's mark.
class FlagGrid : public QWidget {
public:
    using QWidget::QWidget;
    // When false, only the flag outlines are drawn: no flags, logo or caption.
    // drawContentsFromSecondFrame sets this.
    bool picturesShown = true;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal dpr = devicePixelRatioF();
        const QSize flag(30, 22);
        // Five equal gaps around four flags. At width 160, (160 − 120) / 5 = 8, so the flags start
        // at x 8, 46, 84 and 122.
        const int gapX = (width() - 4 * flag.width()) / 5;
        const auto teams = TournamentData::teams();
        // teams() must hold at least 32 entries. Team i goes to row i / 4 and column i % 4; the
        // last row ends at y 219, above the logo at 253.
        for (int i = 0; i < 32; ++i) {
            const QPoint at(gapX + (i % 4) * (flag.width() + gapX), 8 + (i / 4) * (flag.height() + 5));
            if (picturesShown)
                p.drawPixmap(at, Art::flag(teams[i].flagKey, flag, dpr));
            p.setPen(QColor(255, 255, 255, 80));
            // The outline is drawn even when pictures are hidden, so the grid already shows on the
            // first frame. Shrinking by one pixel keeps the pen inside the 30 × 22 cell.
            p.drawRect(QRect(at, flag).adjusted(0, 0, -1, -1));
        }
        const QRect logo(10, height() - 82, width() - 20, 72);
        if (picturesShown)
            p.drawPixmap(logo.topLeft(), Art::picture(Art::artResource(QStringLiteral("quelmar-logo")), logo.size(), dpr));
        // With pictures hidden the caption text is skipped too, so the first frame draws no text
        // at all.
        if (!picturesShown)
            return;
        p.setPen(Qt::white);
        p.setFont(Fonts::font(9, true));
        // The text goes over the logo's right three fifths. With the logo 140 wide, that box
        // starts at x 66 and is 84 wide.
        p.drawText(QRect(logo.left() + logo.width() * 2 / 5, logo.top(), logo.width() * 3 / 5, logo.height()),
                   Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Quelmar\nSoftware"));
    }
};

constexpr int kRightX = 172;
constexpr int kRightW = 446;

} // namespace

QColor Splash::squareColour(int index)
{
    static const QColor shades[6] = {{255, 255, 255}, {255, 255, 192}, {255, 255, 128},
                                     {255, 255, 0},   {192, 192, 0},   {128, 128, 0}};
    // The index is clamped to the valid squares, then halved, so consecutive pairs share a shade;
    // for example, index 5 uses shades[2].
    return shades[qBound(0, index, kSquares - 1) / 2];
}

Splash::Splash(std::function<void()> openMain, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_openMain(std::move(openMain))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    setFixedSize(630, 335);
    // The splash deletes itself once finish() closes it, so no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    Controls::setBackground(this, Qt::black);
    build();
    // Until the elapsed timer has started, the clock reads 0, so an early tick counts as the
    // start.
    m_clock = [this] { return m_sinceShown.isValid() ? m_sinceShown.elapsed() : qint64(0); };
    // One timer re-armed for each step against the clock since the first show: a step
    // delayed by load is caught up when the timer comes, and the delay never carries
    // over to the later steps, as a repeating timer's would.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Splash::tick);
}

void Splash::build()
{
    auto *grid = new FlagGrid(this);
    m_flagGrid = grid;
    grid->setObjectName(QStringLiteral("Picture1"));
    grid->setGeometry(0, 0, 160, 335);
    Controls::line(this, QStringLiteral("Line4"), {162, 8, 1, 319}, Qt::white);

    auto *title = Controls::label(this, QStringLiteral("Label3"), QStringLiteral("Torvelo del Mundial "),
                                  {kRightX, 6, 290, 86}, Fonts::font(26, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    title->setWordWrap(true);
    auto *banner = new ArtView(Art::artResource(QStringLiteral("banner-germany")), this);
    banner->setObjectName(QStringLiteral("Picture2"));
    banner->setGeometry(466, 12, 156, 72);
    banner->setCaption(QStringLiteral("Alemania\n2006"), Fonts::font(8, true), Palette::Gold, QRect(86, 6, 68, 60));
    Controls::label(this, QStringLiteral("Label5"),
                    QStringLiteral("* La hora de los partidos corresponden  al horario de la Argentina"),
                    {kRightX, 96, kRightW, 18}, Fonts::font(8.5), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    Controls::label(this, QStringLiteral("Label7"), QStringLiteral("Una Visión Diferente del Torvelo de Alemania 2006."),
                    {kRightX, 120, kRightW, 24}, Fonts::font(12, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    Controls::line(this, QStringLiteral("Line3"), {kRightX, 148, kRightW, 1}, Qt::white);
    auto *blurb = Controls::label(
        this, QStringLiteral("Label4"),
        QStringLiteral("Fotos de los Estadios y Ciudades Anfitrionas con Información completa y detallada. Una Breve "
                       "Reseña de la Historia de los Mundiales de Futbol, y con los comentarios de como cada Selección "
                       "llego a este Campeonato a cargo de Periodistas Especializados. Y el Torvelo mas Completo y "
                       "Didactico Antes Diseñado."),
        {kRightX, 156, kRightW, 112}, Fonts::font(10, true), Qt::white, Qt::AlignLeft | Qt::AlignTop);
    blurb->setWordWrap(true);

    // Squares are 9 wide on a 16-pixel pitch, so the row spans (kSquares − 1) × 16 + 9 and is
    // centred in the right-hand area.
    const int rowWidth = (kSquares - 1) * 16 + 9;
    const int x0 = kRightX + (kRightW - rowWidth) / 2;
    for (int i = 0; i < kSquares; ++i) {
        QFrame *square = Controls::line(this, QStringLiteral("Label10_%1").arg(i), {x0 + i * 16, 290, 9, 9}, squareColour(i));
        // Each square stays hidden until advanceTo shows it; squaresShown counts the visible ones.
        square->hide();
    }
    Controls::line(this, QStringLiteral("Line2"), {kRightX, 310, kRightW, 1}, Qt::white);
}

void Splash::drawContentsFromSecondFrame()
{
    // Safe cast: build() always stores a FlagGrid here.
    auto *grid = static_cast<FlagGrid *>(m_flagGrid);
    grid->picturesShown = false;
    // The banner and every word: the first text drawn has the system's font
    // configuration read, the dearest step of all.
    QList<QWidget *> later{findChild<QWidget *>(QStringLiteral("Picture2"))};
    // Hides the Germany banner and every direct child QLabel, gathered in one list so they all
    // reappear together.
    for (QLabel *words : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        later << words;
    for (QWidget *w : later)
        w->hide();
    // The grid is the context object, so the connection dies with it. The list is captured by
    // value for the later show.
    connect(this, &Splash::firstFramePainted, grid, [grid, later] {
        grid->picturesShown = true;
        grid->update();
        for (QWidget *w : later)
            w->show();
    });
}

void Splash::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // Posting with a zero delay emits the signal after this paint finishes. m_painted ensures it
    // is emitted only once.
    QTimer::singleShot(0, this, &Splash::firstFramePainted);
}

void Splash::start()
{
    // Re-calling start() does not restart an elapsed timer that is already running, so the origin
    // stays at the first show or start.
    if (!m_sinceShown.isValid())
        m_sinceShown.start();
    // Shows any squares already due and arms the timer for the next step.
    tick();
}

void Splash::showEvent(QShowEvent *event)
{
    // Starting the clock here as well means it runs from whichever comes first, the show or
    // start().
    if (!m_sinceShown.isValid())
        m_sinceShown.start();
    WindowTitle::clearNative(this);
    QWidget::showEvent(event);
}

void Splash::tick()
{
    advanceTo(int(m_clock()));
    if (m_finished)
        return;
    // The wait is the due time minus the clock, floored at 0. A step due at 800 with the clock at
    // 790 waits 10 ms; a late step fires at once.
    m_timer->start(int(qMax<qint64>(0, nextStepDue() - m_clock())));
}

// Returns -1 when no timer is armed, including after finish.
int Splash::armedWait() const { return m_timer->isActive() ? m_timer->interval() : -1; }

int Splash::nextStepDue() const
{
    if (m_finished)
        return -1;
    // Counts whole steps elapsed, capped at kSquares. At 2.5 steps, shown is 2, so the next step
    // is due at 3 × kStepMs. Once every square is shown, the next due time is kCloseMs.
    const int shown = qMin(kSquares, m_elapsed / kStepMs);
    return shown < kSquares ? kStepMs * (shown + 1) : kCloseMs;
}

int Splash::squaresShown() const
{
    int n = 0;
    for (int i = 0; i < kSquares; ++i)
        n += findChild<QWidget *>(QStringLiteral("Label10_%1").arg(i))->isVisibleTo(this) ? 1 : 0;
    return n;
}

void Splash::advanceTo(int ms)
{
    // Times earlier than the last one, and every call after finish, leave the state unchanged.
    if (m_finished || ms < m_elapsed)
        return;
    m_elapsed = ms;
    // Square k appears 400 x (k + 1) ms after the start; showing it again changes nothing.
    const int due = qMin(kSquares, ms / kStepMs);
    for (int i = 0; i < due; ++i)
        findChild<QWidget *>(QStringLiteral("Label10_%1").arg(i))->show();
    if (ms >= kCloseMs)
        finish();
}

void Splash::finish()
{
    m_finished = true;
    // Stopping the timer ensures no tick runs after finish.
    m_timer->stop();
    // First the splash goes, then the main menu comes: never both at once.
    close();
    if (m_openMain)
        m_openMain();
}

void Splash::closeEvent(QCloseEvent *event)
{
    if (m_finished)
        event->accept();
    else
        event->ignore();  // it cannot be skipped
}

// Empty handlers swallow keys and clicks, so the user cannot skip the splash.
void Splash::keyPressEvent(QKeyEvent *) {}
void Splash::mousePressEvent(QMouseEvent *) {}
void Splash::mouseDoubleClickEvent(QMouseEvent *) {}
