#pragma once
// The knockout boards' boxes and slots under the names the screens give their widgets,
// so that a test reads as the screen does: "txtOct_1", "Lblcuar_5", "Campeon".

#include "core/KnockoutBoard.h"
#include "ui/knockout/KnockoutPlaces.h"

inline QString boxName(const KnockoutBoard &b, int box) { return KnockoutPlaces::boxName(b.placeOfBox(box), b.boxKind(box)); }
inline QString slotName(const KnockoutBoard &b, int slot) { return KnockoutPlaces::slotName(b.screen(), b.placeOfSlot(slot)); }

inline int boxIndex(const KnockoutBoard &b, const QString &name)
{
    for (int box = 0; box < b.boxCount(); ++box) {
        if (boxName(b, box) == name)
            return box;
    }
    return -1;
}

inline int slotIndex(const KnockoutBoard &b, const QString &name)
{
    for (int slot = 0; slot < b.slotCount(); ++slot) {
        if (slotName(b, slot) == name)
            return slot;
    }
    return -1;
}
