#pragma once
// Qt's own texts (file dialog labels, message box buttons, the colour dialog) in Chinese, to
// match the programs' own captions whatever the locale.

namespace platform {

// Installs Qt's Simplified Chinese translations into the running application, once per
// application object. False when there is no application or the translations are not installed.
bool InstallQtChineseTranslations();

} // namespace platform
