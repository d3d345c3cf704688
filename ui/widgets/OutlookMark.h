#pragma once
// The mark that tells at a glance where a team stands in its group: first for sure,
// through, out, or still open. One look on the screens and on paper: a small round
// badge whose glyph reads without its colour (1º, a tick, a cross, three dots).

#include "core/GroupOutlook.h"

#include <QWidget>

class QPainter;

namespace OutlookMarks {

// The badge, as large as fits in `r` and centred in it; any painter, any device.
void paint(QPainter &p, const QRectF &r, OutlookState state);

// The state's words ("Clasificado", ...): what the mark stands for.
QString meaning(OutlookState state);

} // namespace OutlookMarks

class OutlookMark final : public QWidget {
    Q_OBJECT
public:
    explicit OutlookMark(QWidget *parent = nullptr);

    OutlookState state() const { return m_state; }
    // Shows the state and names the mark after it for screen readers.
    void setState(OutlookState state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OutlookState m_state = OutlookState::Open;
};
