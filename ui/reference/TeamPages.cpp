/*
 * Builds the team directory and the information page for each team. The directory is a grid of
 * flag buttons, each placed by the row and column its ReferenceData record gives. Each button
 * carries only a page key; openPage looks the record up and opens a TeamInfoPage built from it. A
 * page is built entirely in its constructor by four builders that fill fixed regions of a 794 by
 * 543 surface: flag, arms and name origin on the left, the fact table and up to three players in
 * the middle, and map plus best result on the right. Text that may not fit is shrunk in
 * quarter-point steps, either by fitText or by an inline loop.
 */
#include "ui/reference/TeamPages.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/PageBanner.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/Pictures.h"
#include "ui/reference/ReferenceData.h"
#include "core/TournamentData.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kWidth = 794;
constexpr int kHeight = 543;

// Shrinks a one-line text until it fits its cell, down to a readable minimum.
void fitText(QLabel *label, qreal from, qreal minimum)
{
    // Tries sizes from `from` down to `minimum` in 0.25 steps and keeps the first whose advance
    // fits the label width less a 6 px margin. If none fits, the font stays at the last size
    // tried; for example, 9.75 down to 7.5 ends at 7.5. The label needs its final text and width
    // first. When `from` is below `minimum`, no size is tried and the font is set back unchanged.
    QFont f = label->font();
    for (qreal size = from; size >= minimum; size -= 0.25) {
        f.setPointSizeF(size);
        if (QFontMetrics(f).horizontalAdvance(label->text()) <= label->width() - 6)
            break;
    }
    label->setFont(f);
}

// A framed box with an underlined heading, as the page's text blocks are drawn.
QFrame *framedBlock(QWidget *parent, const QString &name, const QRect &r, const QString &heading)
{
    // The frame has a 2 px border. Its heading spans the frame width less 4 px on each side and is
    // 22 px high, so callers place their content from y 30.
    QFrame *frame = Controls::panel(parent, name, r, QColor(255, 255, 255, 235), QColor(0x5C, 0x43, 0x06), 2);
    Controls::label(frame, name + QStringLiteral("_titulo"), heading, {4, 4, r.width() - 8, 22}, Fonts::font(12, true, true),
                    Palette::Ink);
    return frame;
}

const QString kPlayerArt = QStringLiteral("player");

} // namespace

TeamDirectory::TeamDirectory(QWidget *parent)
    : Screen(QStringLiteral("FrmInfoEquipos"), caption(), {kWidth, kHeight}, parent)
{
    addExitCommand(QStringLiteral("Salir"));
    Controls::setBackground(surface(), Palette::NightDeep);
    const int gap = 8;
    // Seven columns and five rows with 8 px gaps all round: w = (794 − 64) / 7 = 104 and h = (543
    // − 48) / 5 = 99. So cell(1, 1) is (8, 8, 104, 99) and cell(3, 3) starts at (232, 222).
    const int w = (kWidth - 8 * gap) / 7;
    const int h = (kHeight - 6 * gap) / 5;
    auto cell = [&](int row, int column) { return QRect(gap + (column - 1) * (w + gap), gap + (row - 1) * (h + gap), w, h); };
    QList<PictureButton *> buttons;
    for (const TeamRecord &team : ReferenceData::teams()) {
        auto *b = new PictureButton(surface());
        b->setObjectName(team.button);
        b->setGeometry(cell(team.row, team.column));
        // An unknown display name gives no entry. The button then paints with an empty flag key
        // and shows the record's own team name instead of the group screen name.
        const TeamEntry *entry = TournamentData::teamByDisplayName(team.team);
        const QString flagKey = entry ? entry->flagKey : QString();
        b->setPainter([flagKey](QPainter &p, const QRect &r, qreal dpr) {
            // Only the 4:3 ratio of this first size matters, because scale() with KeepAspectRatio
            // makes it as large as fits in the rectangle less 8 px. For example, a 104 by 99
            // rectangle gives 88 by 66, which scales to 96 by 72; the flag is then centred and
            // outlined in translucent white.
            QSize flag(r.width() - 16, (r.width() - 16) * 3 / 4);
            flag.scale(r.size() - QSize(8, 8), Qt::KeepAspectRatio);
            const QPoint at(r.center().x() - flag.width() / 2, r.center().y() - flag.height() / 2);
            p.drawPixmap(at, Art::flag(flagKey, flag, dpr));
            p.setPen(QColor(255, 255, 255, 90));
            p.drawRect(QRect(at, flag).adjusted(0, 0, -1, -1));
        });
        // Room for two lines, so that the longest names keep the size of the others.
        const QFont font = Fonts::font(8.5, true);
        b->setPictureText(entry ? entry->groupScreenName : team.team, font, Palette::Gold,
                          2 * QFontMetrics(font).lineSpacing() + 2);
        const QString page = team.page;
        // The page key is copied into the lambda, so each click opens its own team; the returned
        // page is not used.
        connect(b, &QAbstractButton::clicked, this, [this, page] { openPage(page); });
        AccessibleNames::set(b, b->pictureText(), QStringLiteral("Abre la información de %1").arg(b->pictureText()));
        buttons << b;
    }
    // Must run after every button has its text, so all names end up at one shared size.
    PictureButton::shareTextSize(buttons);
    // Row 3, columns 3 to 5: the maker's logo, a picture and not a button.
    const QRect logoArea = cell(3, 3).united(cell(3, 5));
    auto *logo = new ArtView(Art::artResource(QStringLiteral("quelmar-logo")), surface());
    logo->setObjectName(QStringLiteral("Image1"));
    // The logo is fitted into the area less 8 px on the left, 4 px above and below, and 150 px on
    // the right. Those 150 px hold the name label, which starts 4 px right of the logo's fitted
    // edge and runs to the area's right edge.
    logo->setGeometry(Art::fitted(logo->resource(), logoArea.adjusted(8, 4, -150, -4)));
    auto *name = Controls::label(surface(), QStringLiteral("Label1"), QStringLiteral("Quelmar Software"),
                                 {logo->geometry().right() + 4, logoArea.top(), logoArea.right() - logo->geometry().right() - 4,
                                  logoArea.height()},
                                 Fonts::font(14, true), Palette::Gold);
    name->setWordWrap(true);
}

// Returns nullptr and opens nothing when no team record has this page key; otherwise returns the
// page Navigation opened.
QWidget *TeamDirectory::openPage(const QString &page)
{
    const TeamRecord *record = ReferenceData::team(page);
    if (!record)
        return nullptr;
    return Navigation::openNew<TeamInfoPage>(*record);
}

QString TeamInfoPage::caption(const QString &captionName)
{
    return QStringLiteral("Torvelo Alemania 2006- Información de %1 - Resolucion Optima 800 x 600").arg(captionName);
}

TeamInfoPage::TeamInfoPage(const TeamRecord &record, QWidget *parent)
    : Screen(record.page, caption(record.captionName), {kWidth, kHeight}, parent), m_record(record)
{
    addExitCommand(record.exitCommand);
    Controls::setBackground(surface(), QColor(0xE9, 0xEC, 0xF2));
    auto *banner = new PageBanner(false, surface());
    banner->setGeometry(0, 0, kWidth, PageBanner::kHeight);
    buildLeftColumn();
    buildFacts();
    buildPlayers();
    buildRightColumn();
}

void TeamInfoPage::buildLeftColumn()
{
    QWidget *s = surface();
    // The same lookup as the directory's buttons: no entry means an empty flag key.
    const TeamEntry *entry = TournamentData::teamByDisplayName(m_record.team);
    auto *flag = new FlagView(s);
    flag->setObjectName(QStringLiteral("ImageBandera"));
    flag->setGeometry(34, 88, 150, 112);
    flag->setFlagKey(entry ? entry->flagKey : QString());
    // The coat of arms is loaded from arms/<key>.svg and fitted, keeping its shape, into the 202
    // by 96 box under the flag.
    auto *arms = new ArtView(ReferenceData::picture(QStringLiteral("arms/%1.svg").arg(m_record.key)), s);
    arms->setObjectName(QStringLiteral("ImageEscudo"));
    arms->setGeometry(Art::fitted(arms->resource(), {8, 206, 202, 96}));

    QFrame *frame = framedBlock(s, QStringLiteral("FrameOrigen"), {8, 308, 202, 227}, QStringLiteral("Origen del Nombre"));
    // Paragraphs are joined by a blank line and word-wrapped in a 190 by 192 label.
    auto *origin = Controls::label(frame, QStringLiteral("LabelOrigen"), m_record.origin.join(QStringLiteral("\n\n")),
                                   {6, 30, 190, 192}, Fonts::font(9), Palette::Ink, Qt::AlignHCenter | Qt::AlignTop);
    origin->setWordWrap(true);
    // While the wrapped text is taller than the label, the font drops a quarter point at a time:
    // 8.75, 8.5 and so on. It stops at 6.5 even if the text still overflows.
    for (qreal size = 9; size > 6.5 && origin->heightForWidth(origin->width()) > origin->height(); size -= 0.25)
        origin->setFont(Fonts::font(size - 0.25));
}

void TeamInfoPage::buildFacts()
{
    QWidget *s = surface();
    // Facts are rows 21 px high, each with a 124 px label cell and a 226 px value cell starting at
    // x 218. Rows are grouped in threes with 5 px between groups.
    const int left = 218, labelW = 124, valueW = 226, rowH = 21, groupGap = 5;
    const QFont font = Fonts::font(9.75, true);
    for (int i = 0; i < m_record.facts.size(); ++i) {
        const TeamFact &fact = m_record.facts[i];
        // For the fifth fact, i = 4: 88 + 4 × 21 + 1 × 5 = 177.
        const int y = 88 + i * rowH + (i / 3) * groupGap;
        auto cell = [&](const QString &name, const QString &text, int x, int w) {
            QLabel *l = Controls::label(s, name, text, {x, y, w, rowH - 1}, font, fact.foreground);
            Controls::setBackground(l, fact.background);
            return l;
        };
        // Label cells shrink to no less than 7.5 points; plain value cells shrink to 7.
        fitText(cell(QStringLiteral("LabelDato_%1").arg(i + 1), fact.label, left, labelW), 9.75, 7.5);
        QLabel *value = cell(QStringLiteral("LabelValor_%1").arg(i + 1), fact.value, left + labelW, valueW);
        // A value with a note becomes rich text, so both parts are HTML-escaped and the value is
        // not passed through fitText.
        if (!fact.note.isEmpty()) {
            // A note follows the value in normal weight.
            value->setTextFormat(Qt::RichText);
            value->setText(QStringLiteral("%1 <span style=\"font-weight:normal; font-size:8pt\">%2</span>")
                               .arg(fact.value.toHtmlEscaped(), fact.note.toHtmlEscaped()));
        } else {
            fitText(value, 9.75, 7);
        }
        if (m_record.separators) {
            // The vertical rule straddles the boundary between the label and value cells, 2 px
            // wide at x 341.
            Controls::line(s, QStringLiteral("LineaV_%1").arg(i + 1), {left + labelW - 1, y, 2, rowH - 1}, QColor(0xFE, 0xCC, 0x00));
            // Horizontal rules fill the 5 px gap after rows 3, 6 and 9; the i < 11 test leaves
            // none after a twelfth row.
            if (i % 3 == 2 && i < 11)
                Controls::line(s, QStringLiteral("LineaH_%1").arg(i / 3 + 1), {left, y + rowH, labelW + valueW, groupGap - 1},
                               QColor(0xFE, 0xCC, 0x00));
        }
    }
}

void TeamInfoPage::buildPlayers()
{
    QWidget *s = surface();
    Controls::label(s, QStringLiteral("LabelFiguras"), QStringLiteral("Figuras"), {218, 364, 350, 22}, Fonts::font(12, true, true),
                    Palette::Ink);
    // Each pair holds a fixed colour code and the name of one of the record's kit colours (shirt,
    // shorts, socks and trim). The pairs go with the team key to Art::recoloured, which paints the
    // player picture.
    const QList<std::pair<QString, QString>> kit = {
        {QStringLiteral("#FF00FF"), m_record.shirt.name()},
        {QStringLiteral("#00FFFF"), m_record.shorts.name()},
        {QStringLiteral("#FFFF01"), m_record.socks.name()},
        {QStringLiteral("#FF0101"), m_record.trim.name()},
    };
    const QString resource = ReferenceData::picture(QStringLiteral("player.svg"));
    // Every name gets room for two whole lines under its photo, descenders included;
    // the photos take what is left above.
    const QFont nameFont = Fonts::font(9.75);
    // The name height follows the font's line spacing, nameTop = 543 − 4 − nameHeight, and every
    // photo area runs from y 388 to 2 px above nameTop.
    const int nameHeight = 2 * QFontMetrics(nameFont).lineSpacing() + 4;
    const int nameTop = kHeight - 4 - nameHeight;
    // At most three players are shown, in columns 116 px apart starting at x 222; any further
    // players are ignored.
    for (int i = 0; i < m_record.players.size() && i < 3; ++i) {
        const QRect area(222 + i * 116, 388, 110, nameTop - 2 - 388);
        auto *picture = new QLabel(s);
        picture->setObjectName(QStringLiteral("ImageFigura_%1").arg(i + 1));
        const QRect fit = Art::fitted(resource, area);
        picture->setGeometry(fit);
        picture->setPixmap(Art::recoloured(resource, kit, m_record.key, fit.size(), devicePixelRatioF()));
        const Player &player = m_record.players[i];
        // Each name label reaches 3 px past its photo area on either side.
        QLabel *name = Controls::label(s, QStringLiteral("LabelFigura_%1").arg(i + 1), player.name,
                                       {area.left() - 3, nameTop, area.width() + 6, nameHeight}, nameFont, Palette::Ink,
                                       Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        // A player number of zero leaves only the position in the tooltip.
        name->setToolTip(player.number ? QStringLiteral("%1 - N° %2").arg(player.position).arg(player.number) : player.position);
    }
}

void TeamInfoPage::buildRightColumn()
{
    QWidget *s = surface();
    // The map is loaded from maps/<key>.svg into a fixed 208 px square.
    auto *map = new ArtView(ReferenceData::picture(QStringLiteral("maps/%1.svg").arg(m_record.key)), s);
    map->setObjectName(QStringLiteral("ImageMapa"));
    map->setGeometry(578, 88, 208, 208);
    QFrame *frame = framedBlock(s, QStringLiteral("FramePosicion"), {578, 304, 208, 231}, QStringLiteral("Mejor Posición"));
    // When the record has titles, they are shown as trophies with their years; otherwise the
    // record's best lines are stacked as text.
    if (!m_record.titles.isEmpty()) {
        const int n = m_record.titles.size();
        // Up to three trophies per row, with rows = ceil(n / perRow). For n = 5: perRow 3, rows 2,
        // cellW 66, cellH min(110, 98) = 98, top 30.
        const int perRow = n > 3 ? 3 : n;
        const int rows = (n + perRow - 1) / perRow;
        const int cellW = 200 / perRow, cellH = qMin(110, 196 / rows);
        const int top = 30 + (196 - rows * cellH) / 2;
        for (int i = 0; i < n; ++i) {
            const int year = m_record.titles[i];
            const int row = i / perRow, col = i % perRow;
            // A shorter last row is centred. For n = 5, its two trophies start at x0 = 4 + (200 −
            // 132) / 2 = 38 and at 104, with y0 128.
            const int inRow = row == rows - 1 ? n - row * perRow : perRow;
            const int x0 = 4 + (200 - inRow * cellW) / 2 + col * cellW;
            const int y0 = top + row * cellH;
            // The first trophy was awarded up to 1970, the present one since 1974.
            const QString art = Art::artResource(year <= 1970 ? QStringLiteral("trophy-classic") : QStringLiteral("trophy-modern"));
            auto *trophy = new ArtView(art, frame);
            trophy->setObjectName(QStringLiteral("ImageCopa_%1").arg(i + 1));
            // The trophy takes its cell less 20 px at the bottom, where the 18 px year label goes.
            trophy->setGeometry(Art::fitted(art, {x0, y0, cellW, cellH - 20}));
            Controls::label(frame, QStringLiteral("LabelAnio_%1").arg(i + 1), QString::number(year),
                            {x0, y0 + cellH - 20, cellW, 18}, Fonts::font(9.75, true), Palette::Ink);
        }
    } else {
        int total = 0;
        for (const BestLine &line : m_record.best)
            total += int(line.size * 1.9);
        int y = 30 + qMax(0, (196 - total) / 2);
        for (int i = 0; i < m_record.best.size(); ++i) {
            const BestLine &line = m_record.best[i];
            const int h = int(line.size * 1.9);
            QLabel *l = Controls::label(frame, QStringLiteral("LabelPosicion_%1").arg(i + 1), line.text, {4, y, 200, h},
                                        Fonts::font(line.size, line.bold), Qt::black);
            // Lines shrink to no less than 10 points; a line already below 10 keeps its size.
            fitText(l, line.size, 10);
            y += h;
        }
    }
}
