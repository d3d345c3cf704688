#pragma once
// What the knockout screens call their places and boxes, and the podium's titles. The
// screens make their widgets under these names; the names carry over from the program's
// first screens, where a finals row reuses the bracket's names for other rounds.

#include "core/KnockoutLayout.h"

#include <QString>

namespace KnockoutPlaces {

// "LblOct_3", "Lblcuar_5", "Lblsemi_9"; on the finals, "Campeon" and the like.
QString slotName(KnockoutScreen screen, KnockoutLayout::Place place);
// "txtOct_3", "txtTEcuar_5", "txtPENoct_1": the same on both screens.
QString boxName(KnockoutLayout::Place place, BoxKind kind);
// The number a place's widgets carry: "LblOct_3" is outer line 2.
int number(KnockoutScreen screen, KnockoutLayout::Place place);
QString clockName(int clock);  // "Crono_k"

// "Campeón", "Sub Campeón", "Tercero": over the podium's steps, on screen and on paper.
QString podiumTitle(KnockoutLayout::Podium place);

} // namespace KnockoutPlaces
