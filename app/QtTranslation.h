#pragma once

// Qt's own Japanese texts (qtbase_ja.qm from Qt's translations directory), so that standard
// dialogs and buttons read Japanese like the rest of the window, whatever the locale.

class QCoreApplication;

namespace kazoru {

// Installs the translation when the file is there; without it Qt keeps its English texts.
void LoadQtTranslation(QCoreApplication& application);

} // namespace kazoru
