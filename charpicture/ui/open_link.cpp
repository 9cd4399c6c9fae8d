#include "open_link.h"

#include "platform/shell.h"

namespace charvo {

bool OpenLink(const QString& link) {
    // Pages and mail links alike go to the desktop's URL handler; nothing is written anywhere
    // to find out which browser that is.
    const QString lower = link.toLower();
    if (!lower.startsWith(QStringLiteral("http://")) &&
        !lower.startsWith(QStringLiteral("https://")) &&
        !lower.startsWith(QStringLiteral("mailto:")))
        return false;
    return platform::shellExecute(link);
}

} // namespace charvo
