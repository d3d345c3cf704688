#pragma once
// One bundled sans-serif face for every screen, so fixed layouts look the same on
// every machine whatever fonts it has installed.

#include <QFont>

namespace Fonts {
// After the QApplication exists. Upright: only the faces a first window needs (regular
// and bold), so that a start spends nothing on the rest before it shows something;
// All: every face (again after Upright adds only what is still missing).
enum class Faces { Upright, All };
void install(Faces faces = Faces::All);
// The widget style alone (Fusion, one look whatever the desktop's theme); install() sets
// it too. Costs nothing of the fonts' reading.
void installStyle();
QFont font(qreal pointSize, bool bold = false, bool underline = false);
QString family();
} // namespace Fonts
