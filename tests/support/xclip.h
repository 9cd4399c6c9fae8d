#pragma once
// xclip playing "another program" on the shared X clipboard. While xclip runs, this program keeps
// spinning its event loop: when it owns the clipboard, xclip's request waits for its answer.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>
#include <string>

class QProcess;

namespace testsupport {

// Why the shared clipboard cannot be exercised here, or "" when it can (an X display and the
// xcb platform).
std::string sharedClipboardUnavailable();

// Runs xclip with the arguments to its end and returns what it printed; a failure to start,
// finish or succeed fails the test.
QByteArray runXclip(const QStringList& arguments);

// What xclip reads from the clipboard as the given type ("image/png", "UTF8_STRING").
QByteArray readClipboardWithXclip(const char* type);

// Spins the event loop until ready() holds or 20 s pass; returns whether it held.
bool waitUntil(const std::function<bool()>& ready);

// The picture as PNG bytes.
QByteArray pngBytes(const QImage& image);

// xclip processes that own the clipboard, each serving its data until this object goes.
class XclipServers {
public:
    XclipServers() = default;
    XclipServers(const XclipServers&) = delete;
    XclipServers& operator=(const XclipServers&) = delete;
    ~XclipServers();

    // Starts xclip as the clipboard's owner, offering input as the given type; false (with a
    // test failure) when xclip does not start.
    bool offer(const char* type, const QByteArray& input);

private:
    QList<QProcess*> servers_;
};

} // namespace testsupport
