#pragma once
// Semi-finals, third-place match and final, played on from the bracket's semi-finalists.

#include "core/KnockoutBoard.h"

class FinalsBoard : public KnockoutBoard {
    Q_OBJECT
public:
    explicit FinalsBoard(QObject *parent = nullptr);

    // The four semi-finalists (the bracket's last row), then the file replayed.
    void open(const QStringList &semifinalists);
    FileResult save() { return saveFiles(); }

    int podiumSlot(KnockoutLayout::Podium place) const { return slotOf(KnockoutLayout::podium(place)); }
    QString champion() const { return slotText(podiumSlot(KnockoutLayout::Podium::Champion)); }
    QString runnerUp() const { return slotText(podiumSlot(KnockoutLayout::Podium::RunnerUp)); }
    QString third() const { return slotText(podiumSlot(KnockoutLayout::Podium::Third)); }
};
