/*
 * Routes the file, http, https and mailto schemes from QDesktopServices to this object's open
 * slot, which records each URL in opened; the destructor removes the handlers.
 */
#include "support/url_catcher.h"

#include <QDesktopServices>

namespace testsupport {

namespace {
constexpr const char* Schemes[] = {"file", "http", "https", "mailto"};
}

UrlCatcher::UrlCatcher() {
    // The string "open" must name the slot exactly, since it is looked up by name.
    for (const char* scheme : Schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlCatcher::~UrlCatcher() {
    for (const char* scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCatcher::open(const QUrl& url) {
    opened.append(url);
}

} // namespace testsupport
