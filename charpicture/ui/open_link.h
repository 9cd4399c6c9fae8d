#pragma once
// Opens the maker's page or the support mail: the desktop's handler for the address does it.

#include <QString>

namespace charvo {

bool OpenLink(const QString& link);

} // namespace charvo
