#pragma once
// Qt's own texts in Spanish, like the rest of the program: the file and print dialogs,
// the standard buttons of a box, the Cut/Copy/Paste menu of a score box. They come
// from Qt's translations as Debian's qt6-translations-l10n installs them.

namespace QtSpanish {

// Loads Qt's Spanish catalogue into the running application, once; false when it is
// not installed, and Qt's texts then stay in English. Call it as soon as the
// application object exists, before any dialog or menu is made.
bool install();

} // namespace QtSpanish
