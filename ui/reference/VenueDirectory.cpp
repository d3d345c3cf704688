/*
 * Lays out a directory screen that the stadium and host-city directories share: a painted map of
 * Germany and up to twelve picture buttons. The map's geometry lives in static functions. mapArea
 * fits the map picture in a widget, markOf places each venue on it, and mapLabels computes the
 * boxed names. So the painting widget and any caller of mapPicture, mapMarks or mapLabels get the
 * same rectangles for a given widget size. The constructor copies each button's venue key and map
 * label into m_mapLabels for the map widget. It then builds the buttons by name in a fixed order,
 * which also becomes their tab order.
 */
#include "ui/reference/VenueDirectory.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/PageBanner.h"
#include "ui/widgets/PictureButton.h"
#include "ui/reference/ReferenceData.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kWidth = 794;
constexpr int kHeight = 543;

// The map picture keeps its shape inside the widget, trimmed by 2 px at the top and bottom.
QRect mapArea(const QSize &widget)
{
    return Art::fitted(ReferenceData::picture(QStringLiteral("maps/germany-venues.svg")),
                       QRect(QPoint(0, 0), widget).adjusted(0, 2, 0, -2));
}

QPointF markOf(const Venue &v, const QRect &fit)
{
    // A venue's position is given in the map's reference coordinates. It is scaled by the fitted
    // width over the reference width, the same factor on both axes, then offset by the fitted
    // picture's corner.
    return fit.topLeft() + v.at * (fit.width() / ReferenceData::venueMapSize().width());
}

// Where each place's name stands beside its mark, chosen so that the names of close
// neighbours (Gelsenkirchen, Dortmund and Köln) keep clear of one another and of the
// map's western edge.
enum class Side { Right, Left, Above, Below };

Side sideOf(const QString &key)
{
    static const QHash<QString, Side> sides = {
        {QStringLiteral("Gelsenkirchen"), Side::Above}, {QStringLiteral("Köln"), Side::Below},
        {QStringLiteral("Berlin"), Side::Below},        {QStringLiteral("Kaiserslautern"), Side::Below},
        {QStringLiteral("Hannover"), Side::Above},
    };
    // Any place not listed puts its name to the right of its mark.
    return sides.value(key, Side::Right);
}

// Germany with the twelve places marked and named where they really are.
class VenueMap : public QWidget {
public:
    VenueMap(QList<std::pair<QString, QString>> labels, QWidget *parent) : QWidget(parent), m_labels(std::move(labels)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QString map = ReferenceData::picture(QStringLiteral("maps/germany-venues.svg"));
        // Painted in layers: the picture, then a red mark of radius 4 for each venue, then the
        // name boxes, so a name covers any mark it overlaps.
        const QRect fit = mapArea(size());
        p.drawPixmap(fit.topLeft(), Art::picture(map, fit.size(), devicePixelRatioF()));
        for (const Venue &v : ReferenceData::venues()) {
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(QColor(0xDD, 0x00, 0x00));
            p.drawEllipse(markOf(v, fit), 4, 4);
        }
        p.setFont(VenueDirectory::mapFont());
        // The boxes come from the static mapLabels, so the painted names match what mapLabels
        // reports for this size.
        for (const auto &[box, text] : VenueDirectory::mapLabels(m_labels, size())) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(10, 22, 51, 200));
            p.drawRoundedRect(box, 3, 3);
            p.setPen(Qt::white);
            p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        }
    }

private:
    QList<std::pair<QString, QString>> m_labels;
};

} // namespace

QFont VenueDirectory::mapFont() { return Fonts::font(7, true); }

QList<std::pair<QRectF, QString>> VenueDirectory::mapLabels(const QList<std::pair<QString, QString>> &labels,
                                                            const QSize &widget)
{
    const QRect fit = mapArea(widget);
    const QFontMetrics fm(mapFont());
    QList<std::pair<QRectF, QString>> out;
    for (const Venue &v : ReferenceData::venues()) {
        QString text;
        // The loop does not break, so if a key appears twice the last label wins. A venue with no
        // label gets no box.
        for (const auto &[key, label] : labels) {
            if (key == v.key)
                text = label;
        }
        if (text.isEmpty())
            continue;
        // A long name takes two lines rather than reaching across its neighbours.
        const QRect lines = fm.boundingRect(QRect(0, 0, 84, 100), Qt::AlignCenter | Qt::TextWordWrap, text);
        const QSizeF size(lines.width() + 6, lines.height() + 2);
        const QPointF at = markOf(v, fit);
        QRectF box(QPointF(0, 0), size);
        switch (sideOf(v.key)) {
        // Each box's near edge stands 6 px from the mark, on the side sideOf chooses.
        case Side::Right: box.moveCenter(at + QPointF(6 + size.width() / 2, 0)); break;
        case Side::Left: box.moveCenter(at - QPointF(6 + size.width() / 2, 0)); break;
        case Side::Above: box.moveCenter(at - QPointF(0, 6 + size.height() / 2)); break;
        case Side::Below: box.moveCenter(at + QPointF(0, 6 + size.height() / 2)); break;
        }
        // Every name stays on the map.
        box.moveLeft(qBound<qreal>(fit.left(), box.left(), fit.right() + 1 - box.width()));
        box.moveTop(qBound<qreal>(fit.top(), box.top(), fit.bottom() + 1 - box.height()));
        out.append({box, text});
    }
    return out;
}

QList<QRectF> VenueDirectory::mapMarks(const QSize &widget)
{
    QList<QRectF> out;
    const QRect fit = mapArea(widget);
    for (const Venue &v : ReferenceData::venues())
        out << QRectF(markOf(v, fit) - QPointF(4, 4), QSizeF(8, 8));
    return out;
}

QList<std::pair<QRectF, QString>> VenueDirectory::mapLabels() const
{
    // The map widget is found by object name; without it there is nothing to measure and the list
    // is empty. Boxes are in the map widget's own coordinates.
    const QWidget *map = findChild<QWidget *>(QStringLiteral("ImageMapa"));
    return map ? mapLabels(m_mapLabels, map->size()) : QList<std::pair<QRectF, QString>>();
}

QRect VenueDirectory::mapPicture(const QSize &widget) { return mapArea(widget); }

VenueDirectory::VenueDirectory(const QString &objectName, const QString &caption, const QString &title,
                               const QList<VenueButton> &buttons, const QStringList &beside, QWidget *parent)
    : Screen(objectName, caption, {kWidth, kHeight}, parent)
{
    addExitCommand(QStringLiteral("Salir"));
    Controls::setBackground(surface(), Qt::black);
    QWidget *s = surface();
    auto *banner = new PageBanner(true, s);
    banner->setGeometry(0, 0, kWidth, PageBanner::kHeight);

    // Filled before the map widget is created, because the widget takes its own copy of the pairs.
    for (const VenueButton &b : buttons)
        m_mapLabels.append({b.venueKey, b.mapLabel});
    auto *map = new VenueMap(m_mapLabels, s);
    map->setObjectName(QStringLiteral("ImageMapa"));
    map->setGeometry(0, 84, 312, 306);

    QLabel *heading = Controls::label(s, QStringLiteral("LabelTitulo"), title, {316, 88, 470, 32}, Fonts::font(18, true, true),
                                      QColor(0xFF, 0x00, 0x00));
    Controls::setBackground(heading, Qt::white);

    QList<PictureButton *> order;
    // Buttons are looked up by name. A name with no matching entry creates nothing and leaves no
    // gap in the tab order.
    auto make = [&](const QString &name, const QRect &r) {
        auto found = std::find_if(buttons.begin(), buttons.end(), [&](const VenueButton &b) { return b.name == name; });
        if (found == buttons.end())
            return;
        const VenueButton &b = *found;
        auto *button = new PictureButton(s);
        button->setObjectName(b.name);
        button->setGeometry(r);
        button->setPicture(b.picture);
        // Room for two lines, so that the longest names keep the size of the others.
        const QFont font = Fonts::font(9, true);
        button->setPictureText(b.label, font, Palette::Gold, 2 * QFontMetrics(font).lineSpacing() + 2);
        AccessibleNames::set(button, b.label, QStringLiteral("Abre la página de %1").arg(b.label));
        // A button without an open function does nothing when clicked. Otherwise each click opens,
        // as a modal, the new widget that function returns.
        if (b.open) {
            auto open = b.open;
            connect(button, &QAbstractButton::clicked, this, [open] { Navigation::openModal(open()); });
        }
        order << button;
    };
    // Beside the map, buttons go three per row, 158 px apart, with rows 132 px apart; the fifth is
    // at (474, 258).
    for (int i = 0; i < beside.size(); ++i)
        make(beside[i], {316 + (i % 3) * 158, 126 + (i / 3) * 132, 150, 128});
    // Under the map, six buttons of (794 − 56) / 6 = 123 px with 8 px gaps; the sixth starts at x
    // 663.
    const int w = (kWidth - 7 * 8) / 6;
    for (int i = 0; i < 6; ++i)
        make(QStringLiteral("Command%1").arg(i + 1), {8 + i * (w + 8), 396, w, 141});
    PictureButton::shareTextSize(order);
    // Tab order follows creation order: the beside names as given, then Command1 to Command6.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (!order.isEmpty())
        order.first()->setFocus();
}
