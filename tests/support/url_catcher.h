#pragma once
// Takes the place of the desktop's browser and mail program for a test's lifetime: every page,
// mail link or file the shell hands to the desktop is recorded instead of opened.

#include <QList>
#include <QObject>
#include <QUrl>

namespace testsupport {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url);
};

} // namespace testsupport
