/*
 * Builds the credits screen in two bands. The top band has three equal columns, one per person,
 * each with a heading, name, role, an optional extra line and a two-line contact block, split by
 * vertical rules. Below a horizontal rule are a sources heading, a wrapped description and an
 * address on the left, and a painted dot-matrix banner on the right. The surface takes the
 * application palette, so body text follows the system colours while headings stay a fixed blue.
 * Labels are named in creation order by one shared counter.
 */
#include "ui/shell/CreditsPage.h"

#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kWidth = 715;
// Integer division: 715 / 3 gives 238, so the three columns start at 0, 238 and 476.
constexpr int kColumn = kWidth / 3;
const QColor kHeading(0x00, 0x00, 0xC0);

// The tournament's name in dot-matrix letters beside three player silhouettes.
class DotMatrixBanner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints the whole banner on each call: the two words as dot grids at the left, then the
    // silhouettes picture in the remaining right part.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Palette::NightDeep);
        // Letters are drawn small, then every lit pixel becomes one round dot.
        auto glyphs = [](const QString &text) {
            // One pixel per dot. The 60 columns at a 3.4 pitch end near x 210, just short of the
            // silhouettes rectangle at 214.
            QImage image(60, 9, QImage::Format_Grayscale8);
            image.fill(0);
            QPainter g(&image);
            QFont f = Fonts::font(6, true);
            f.setPixelSize(8);
            // Without antialiasing each pixel is fully on or off, so the threshold below never
            // meets half-lit edges.
            f.setStyleStrategy(QFont::NoAntialias);
            g.setFont(f);
            g.setPen(Qt::white);
            g.drawText(image.rect(), Qt::AlignCenter, text);
            return image;
        };
        const qreal pitch = 3.4;
        auto dots = [&](const QImage &img, qreal top, const QColor &c) {
            p.setPen(Qt::NoPen);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const bool lit = qGray(img.pixel(x, y)) > 128;
                    // Unlit pixels still get a faint dot at alpha 18, so the full grid shows
                    // behind the letters.
                    p.setBrush(lit ? c : QColor(255, 255, 255, 18));
                    // A radius of 1.3 gives 2.6-pixel dots on a 3.4 pitch, leaving a gap between
                    // neighbours.
                    p.drawEllipse(QPointF(8 + x * pitch, top + y * pitch), 1.3, 1.3);
                }
        };
        dots(glyphs(QStringLiteral("ALEMANIA")), 10, Palette::SignYellow);
        // The first word's nine rows reach about y 38.5 (10 + 8 × 3.4 + 1.3), so a top of 44
        // leaves a clear gap before the second.
        dots(glyphs(QStringLiteral("2006")), 44, QColor(0xDD, 0x00, 0x00));
        // Inset 6 pixels on every side except the left, which starts at 214. With the banner 357 ×
        // 96 this is 137 × 84.
        const QRect players(214, 6, width() - 220, height() - 12);
        p.drawPixmap(players.topLeft(), Art::picture(Art::artResource(QStringLiteral("players-silhouettes")),
                                                     players.size(), devicePixelRatioF()));
    }
};

} // namespace

CreditsPage::CreditsPage(QWidget *parent) : Screen(QStringLiteral("FrmFuente"), caption(), {kWidth, 230}, parent)
{
    addExitCommand(QStringLiteral("Salir"));
    QWidget *s = surface();
    // Replaces any colour set on the surface with the application palette, so the window
    // background and body text match the system theme.
    s->setPalette(QApplication::palette());
    s->setAutoFillBackground(true);
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    struct Person {
        const char *heading, *name, *role, *extra, *contact;
    };
    // Each contact block: the person's own address and the studio desk that answers for them.
    const Person people[3] = {
        {"Idea Original:", "Ing. Gustavo A. Quelmar", "Ingeniero en Sistemas de Información",
         "Matrícula Profesional en trámite", "gquelmar@quelmarsoftware.example\nideas@quelmarsoftware.example"},
        {"Comentarios Periodisticos:", "Ricardo Olmedo", "Tecnico Superior en Periodismo Deportivo", nullptr,
         "rolmedo@quelmarsoftware.example\nprensa@quelmarsoftware.example"},
        {"Leader Proyect:", "Lic. Marcela Ibarzábal", "Programación - Análisis y Diseño", nullptr,
         "mibarzabal@quelmarsoftware.example\nsoporte@quelmarsoftware.example"},
    };
    int label = 0;
    // The counter is incremented before formatting, so the first name is Label1 and each call uses
    // up one number.
    auto next = [&label] { return QStringLiteral("Label%1").arg(++label); };
    for (int c = 0; c < 3; ++c) {
        const Person &person = people[c];
        // Column c spans 238 × c + 8 to 222 pixels on. For c = 2 that is x 484.
        const int x = c * kColumn + 8;
        const int w = kColumn - 16;
        Controls::label(s, next(), QString::fromUtf8(person.heading), {x, 6, w, 18}, Fonts::font(9, true), kHeading);
        Controls::label(s, next(), QString::fromUtf8(person.name), {x, 24, w, 22}, Fonts::font(11, true), text);
        // The second person's role label takes the fixed name "Tecni" and does not call next(), so
        // the counter is not advanced for it.
        Controls::label(s, c == 1 ? QStringLiteral("Tecni") : next(), QString::fromUtf8(person.role), {x, 46, w, 16},
                        Fonts::font(8), text);
        int y = 62;
        if (person.extra) {
            Controls::label(s, next(), QString::fromUtf8(person.extra), {x, y, w, 16}, Fonts::font(8), text);
            // The extra line pushes that column's contact block from y 62 down to 78.
            y += 16;
        }
        // Thirty-two pixels hold the two newline-separated addresses. The lowest block, at 78,
        // ends at 110, above the rule at 114.
        Controls::label(s, next(), QString::fromUtf8(person.contact), {x, y, w, 32}, Fonts::font(8), text);
    }
    const QColor rule = text;
    // The vertical rules sit on the column boundaries 238 and 476, from y 4 to 112, stopping just
    // above the horizontal rule.
    Controls::line(s, QStringLiteral("Line1"), {kColumn, 4, 1, 108}, rule);
    Controls::line(s, QStringLiteral("Line2"), {2 * kColumn, 4, 1, 108}, rule);
    Controls::line(s, QStringLiteral("Line3"), {4, 114, kWidth - 8, 1}, rule);
    Controls::label(s, next(), QStringLiteral("Fuentes de Información:"), {8, 122, 330, 18}, Fonts::font(9, true), kHeading,
                    Qt::AlignLeft | Qt::AlignVCenter);
    auto *source = Controls::label(s, next(), QStringLiteral("Datos y Descripcion de las Ciudades Sedes del Mundial Alemania 2006."),
                                   {8, 142, 330, 34}, Fonts::font(8.5), text, Qt::AlignLeft | Qt::AlignTop);
    source->setWordWrap(true);
    Controls::label(s, next(), QStringLiteral("www.ciudades-sedes2006.example"), {8, 180, 330, 18}, Fonts::font(9, true),
                    kHeading, Qt::AlignLeft | Qt::AlignVCenter);
    auto *banner = new DotMatrixBanner(s);
    banner->setObjectName(QStringLiteral("Picture1"));
    // From x 350 to 8 pixels short of the right edge, and from y 122 to 218, above Line4 at 224.
    banner->setGeometry(350, 122, kWidth - 358, 96);
    Controls::line(s, QStringLiteral("Line4"), {4, 224, kWidth - 8, 1}, rule);
}
