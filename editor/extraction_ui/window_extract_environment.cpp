/*
 * Routes the extract command's icon browsing to FrmIcons, sharing the remembered filter.
 */
#include "window_extract_environment.h"

#include "frm_icons.h"

namespace lumisk {

void WindowExtractEnvironment::ShowIconsDialog(EditorDocument& doc, ModPixmoorExtract& choice) {
    FrmIcons::Choose(doc, choice, filterIndex_, owner_);
}

} // namespace lumisk
