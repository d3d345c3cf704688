/*
 * Runs the finals on the shared knockout board: the outer row is seeded with the semi-finalists,
 * then the saved files are replayed.
 */
#include "core/FinalsBoard.h"

FinalsBoard::FinalsBoard(QObject *parent) : KnockoutBoard(KnockoutScreen::Finals, parent) {}

void FinalsBoard::open(const QStringList &semifinalists)
{
    for (int i = 0; i < KnockoutLayout::kSemifinalists; ++i)
        setSlotText(slotOf({KnockoutLayout::Row::Outer, i}), semifinalists.value(i));
    loadFiles();
}
