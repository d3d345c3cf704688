/*
 * Builds the history directory, a grid of edition posters, and the page for each edition.
 * HistoryDirectory places one PictureButton per record from ReferenceData::editions() at that
 * record's row and column, painting the poster with its year and host. A click goes through
 * openPage, which looks the record up again by page and opens an EditionPage through Navigation.
 * EditionPage sorts the record's paragraphs into top, side and bottom, and layOut searches for the
 * photo width that best balances the photo against the side column. On the FrmBrasil50 page,
 * showEvent posts one information box per page instance.
 */
#include "ui/reference/HistoryPages.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Navigation.h"
#include "core/Notifier.h"
#include "ui/widgets/PageBanner.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/Pictures.h"
#include "ui/reference/PageParts.h"
#include "ui/reference/Prose.h"
#include "ui/reference/ReferenceData.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <climits>

namespace {

constexpr int kWidth = 794;
constexpr int kHeight = 543;

} // namespace

HistoryDirectory::HistoryDirectory(QWidget *parent)
    : Screen(QStringLiteral("FrmHistoria"), caption(), {kWidth, kHeight}, parent)
{
    addExitCommand(QStringLiteral("Salir"));
    Controls::setBackground(surface(), Qt::black);
    // Six columns of 132 px; rows and columns in the records count from 1. For column 3, row 2: x
    // = 2 * 132 + 6 = 270 and y = 181 + 2 = 183.
    const int columnWidth = kWidth / 6;
    const int buttonW = columnWidth - 12, buttonH = 152, rowPitch = 181;
    QList<QWidget *> order;
    for (const EditionRecord &e : ReferenceData::editions()) {
        const int x = (e.column - 1) * columnWidth + 6;
        const int y = (e.row - 1) * rowPitch + 2;
        auto *b = new PictureButton(surface());
        b->setObjectName(e.button);
        b->setGeometry(x, y, buttonW, buttonH);
        b->setBackground(Qt::black);
        const QString poster = ReferenceData::picture(e.poster);
        const QString year = QString::number(e.year);
        const QString host = e.host.toUpper();
        // The poster with its year and host written into the calm band at its foot.
        b->setPainter([poster, year, host](QPainter &p, const QRect &area, qreal dpr) {
            const QRect fit = Art::fitted(poster, area);
            p.drawPixmap(fit.topLeft(), Art::picture(poster, fit.size(), dpr));
            // The band is 40/180 of the fitted height, so a poster fitted 180 px tall gets 40 px.
            // The year goes in the band's upper half and the host in the lower half.
            const int band = fit.height() * 40 / 180;
            // The + 1 makes the band end exactly on fit.bottom(), which QRect counts inclusively.
            const QRect text(fit.left(), fit.bottom() - band + 1, fit.width(), band);
            p.setPen(Palette::Gold);
            p.setFont(Fonts::font(11, true));
            p.drawText(text.adjusted(0, 1, 0, -band / 2), Qt::AlignCenter, year);
            QFont small = Fonts::font(6.5, true);
            p.setFont(small);
            p.setPen(Qt::white);
            p.drawText(text.adjusted(1, band / 2 - 2, -1, 0), Qt::AlignCenter, host);
        });
        // A record with an empty page still gets a poster, but clicking it does nothing and its
        // description says so.
        const QString page = e.page;
        AccessibleNames::set(b, e.label, page.isEmpty() ? QStringLiteral("Sin página")
                                                        : QStringLiteral("Abre la historia del Mundial %1").arg(e.label));
        if (!page.isEmpty())
            connect(b, &QAbstractButton::clicked, this, [this, page] { openPage(page); });
        // The label's name reuses the button name with its first seven characters dropped.
        QLabel *label = Controls::label(surface(), QStringLiteral("Label%1").arg(e.button.mid(7)), e.label,
                                        {x, y + buttonH + 2, buttonW, 20}, Fonts::font(8.5, true), Qt::black);
        Controls::setBackground(label, Qt::white);
        order << b;
    }
    // Tab order follows editions(), which is sorted by year.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (!order.isEmpty())
        order.first()->setFocus();
}

// Returns null when no record has this page, otherwise the widget Navigation opened.
QWidget *HistoryDirectory::openPage(const QString &page)
{
    const EditionRecord *record = ReferenceData::edition(page);
    if (!record)
        return nullptr;
    // The record lives in editions()'s static list, so the reference the page keeps stays valid.
    return Navigation::openNew<EditionPage>(*record);
}

QString EditionPage::warTitle() { return QStringLiteral("Información 2da Guerra Mundial"); }

QString EditionPage::warText()
{
    return QStringLiteral(
        "Sin Mundiales en 1942 y 1946 ¿Por que?\n\n"
        "* Catorce meses habían pasado del 3er Mundial, precisamente el 1 de Septiembre de 1939 llegaría el final de la paz "
        "en el Mundo. Era el principio de la Segunda Guerra Mundial entre los países europeos de: Unión Soviética, Gran "
        "Bretaña, Francia y luego EE.UU denominados aliados y por el otro los  Países del Eje, Alemania, Italia y Japón. Se "
        "utilizó por 1era vez la bomba atómica en Hiroshima y en Nagasaki (Japón) arrojada por los estadounidenses en 1945. "
        "El saldo de muertos fue de 55 millones y más de 35 millones de heridos. Los sucesos repercutieron en todo el mundo y "
        "por eso el lapso sin los Mundiales de 1942 y 1946. ");
}

// m_record is a reference, so the record passed in must outlive the page; records from
// ReferenceData do.
EditionPage::EditionPage(const EditionRecord &record, QWidget *parent)
    : Screen(record.page, caption(record.captionName), {kWidth, kHeight}, parent), m_record(record)
{
    addExitCommand(QStringLiteral("Salir"));
    Controls::setBackground(surface(), QColor(0xFA, 0xFA, 0xF6));
    QWidget *s = surface();
    auto *banner = new PageBanner(true, s);
    banner->setGeometry(0, 0, kWidth, PageBanner::kHeight);
    PageParts::heading(s, record.title, record.writer, 10, 86);

    QStringList top, side, bottom;
    // Any place other than "top" or "bottom", an empty one included, goes to the side column.
    for (const EditionParagraph &p : record.paragraphs)
        (p.place == QLatin1String("top") ? top : p.place == QLatin1String("bottom") ? bottom : side) << p.text;
    layOut(top, side, bottom);
}

void EditionPage::layOut(const QStringList &top, const QStringList &side, const QStringList &bottom)
{
    QWidget *s = surface();
    const QFont prose = Fonts::font(8);
    const int left = 10, right = kWidth - 10, fullWidth = right - left, gap = 8;
    // Text starts 116 px down, below the banner and heading, and ends 8 px above the page's foot.
    const int head = 116, foot = kHeight - 8;
    // Opening and closing blocks exist only when they have paragraphs; the side column is always
    // made, even when empty.
    auto *opening = top.isEmpty() ? nullptr : new Prose(QStringLiteral("LabelTexto_1"), top, prose, Palette::Ink, s);
    auto *column = new Prose(QStringLiteral("LabelTexto_2"), side, prose, Palette::Ink, s);
    auto *closing = bottom.isEmpty() ? nullptr : new Prose(QStringLiteral("LabelTexto_3"), bottom, prose, Palette::Ink, s);
    // The caption starts at a placeholder rectangle and is moved once the photo width is chosen.
    auto *caption = Controls::label(s, QStringLiteral("LabelEpigrafe"), m_record.photoCaption, {0, 0, 10, 10}, Fonts::font(8),
                                    QApplication::palette().color(QPalette::WindowText));
    caption->setWordWrap(true);
    Controls::setBackground(caption, QApplication::palette().color(QPalette::Window));
    const QString illustration = ReferenceData::picture(m_record.illustration);

    const int openingHeight = opening ? opening->heightFor(fullWidth) + 2 : 0;
    const int closingHeight = closing ? closing->heightFor(fullWidth) + 2 : 0;
    // room is the height left for the photo-and-column band between the opening and the closing.
    const int middleTop = head + (opening ? openingHeight + gap : 0);
    const int room = foot - middleTop - (closing ? closingHeight + gap : 0);

    // The photo stands in the right half; its width is chosen so that it and the column
    // beside it come out about as tall as each other and together fill the page.
    struct Choice {
        int width = 0, photo = 0, caption = 0, column = 0;
        // The band's height is the taller of the photo block (photo, 4 px gap, caption) and the
        // column.
        int height() const { return qMax(photo + 4 + caption, column); }
    };
    auto measure = [&](int width) {
        Choice c;
        c.width = width;
        c.photo = PageParts::framedHeight(illustration, width);
        c.caption = caption->heightForWidth(width) + 6;
        // The column gets the width the photo leaves, less the gap and 4 px more.
        c.column = column->heightFor(fullWidth - width - gap - 4) + 2;
        return c;
    };
    // Beside a text of full-width paragraphs the photo keeps to the right half; a page
    // that is all column gives it more, so that the photo can reach the page's foot.
    const int widest = opening || closing ? right - (kWidth / 2 + 4) : (right - left) * 2 / 3;
    // If no width fits the room, the 200 px choice is kept even though it is taller than the room.
    Choice best = measure(200);
    int bestCost = INT_MAX;
    // Tries every width from the widest down to 200 in 4 px steps, skipping any that overflow the
    // room. Cost is unused height plus the imbalance: with room 400, a 300 px photo block and a
    // 380 px column cost 20 + 80 = 100. On a tie the wider width stays.
    for (int width = widest; width >= 200; width -= 4) {
        const Choice c = measure(width);
        if (c.height() > room)
            continue;
        const int cost = (room - c.height()) + qAbs(c.photo + 4 + c.caption - c.column);
        if (cost < bestCost) {
            bestCost = cost;
            best = c;
        }
    }
    // What little height is left over goes between the blocks, not under the last one.
    const int spare = qMax(0, room - best.height());
    const int between = (opening ? 1 : 0) + (closing ? 1 : 0);
    // Spare height is split into between + 1 shares and one share is put after the opening. With
    // both an opening and a closing and 30 px spare, step is 10.
    const int step = between ? spare / (between + 1) : 0;
    int y = head;
    if (opening) {
        opening->setGeometry(left, y, fullWidth, openingHeight);
        y += openingHeight + gap + step;
    }
    // Clamped so the band never runs into the closing block when the best choice is taller than
    // the room.
    const int middle = qMin(best.height(), foot - y - (closing ? closingHeight + gap : 0));
    const int photoLeft = right - best.width;
    // Centres the photo block vertically in the band; if the column is taller the photo sits
    // lower.
    const int photoTop = y + (middle - best.photo - 4 - best.caption) / 2;
    ArtView *photo = PageParts::framedPicture(s, QStringLiteral("ImageFoto"), illustration,
                                              {photoLeft, photoTop, best.width, best.photo});
    // The ArtView lies 3 px inside its frame, so the caption begins 4 px below the frame, the same
    // 4 px counted in Choice::height.
    caption->setGeometry(photoLeft, photo->geometry().bottom() + 7, best.width, best.caption);
    // Without a closing block the column runs down to the page's foot.
    const int columnHeight = closing ? middle : foot - y;
    // Spacing is opened up before sizing, so the column's lines spread to fill its height.
    column->spreadTo(photoLeft - gap - 4 - left, columnHeight);
    column->setGeometry(left, y, photoLeft - gap - 4 - left, columnHeight);
    if (closing)
        closing->setGeometry(left, foot - closingHeight, fullWidth, closingHeight);
}

void EditionPage::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // Once per opening, right after the page appears; closing the box gives the page back.
    if (m_record.page == QLatin1String("FrmBrasil50") && !m_greeted) {
        m_greeted = true;
        // The lambda runs from the event loop after showing has finished; with this as context it
        // is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, [] { Notifier::current().showInformation(warText(), warTitle()); });
    }
}
