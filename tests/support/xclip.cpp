/*
 * Helpers for tests of the shared X clipboard, run through the xclip tool. runXclip reads the
 * clipboard and keeps this program's event loop turning while it waits, so that data this program
 * owns can be handed over. XclipServers keeps xclip processes that offer data alive until it is
 * destroyed.
 */
#include "support/xclip.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
constexpr int StartWaitMs = 10000;
constexpr int RunWaitMs = 20000;
} // namespace

// An empty reason means the shared clipboard can be tested.
std::string sharedClipboardUnavailable() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return "no X display";
    if (QGuiApplication::platformName() != "xcb")
        return "the clipboard is shared only on the xcb platform";
    return {};
}

QByteArray runXclip(const QStringList& arguments) {
    QProcess process;
    process.start("xclip", arguments);
    if (!process.waitForStarted(StartWaitMs)) {
        ADD_FAILURE() << "xclip did not start";
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    // Events are pumped between short waits: if this program owns the clipboard, xclip gets its
    // data only through this event loop, and a plain blocking wait would stall until the timeout.
    while (process.state() != QProcess::NotRunning && clock.elapsed() < RunWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process.waitForFinished(10);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "xclip did not finish";
        return {};
    }
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray readClipboardWithXclip(const char* type) {
    return runXclip({"-selection", "clipboard", "-t", QString::fromLatin1(type), "-o"});
}

// Polls ready between event batches for up to RunWaitMs (20 seconds).
bool waitUntil(const std::function<bool()>& ready) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < RunWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (ready()) return true;
    }
    return false;
}

QByteArray pngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return png;
}

XclipServers::~XclipServers() {
    for (QProcess* p : servers_) {
        p->kill();
        p->waitForFinished(5000);
        delete p;
    }
}

bool XclipServers::offer(const char* type, const QByteArray& input) {
    auto* process = new QProcess;
    // The process is stored before it starts, so the destructor cleans it up even when starting
    // fails.
    servers_.append(process);
    // -quiet keeps xclip in the foreground, so it ends by its own handle.
    process->start("xclip",
                   {"-quiet", "-selection", "clipboard", "-t", QString::fromLatin1(type), "-i"});
    if (!process->waitForStarted(StartWaitMs)) {
        ADD_FAILURE() << "xclip did not start";
        return false;
    }
    process->write(input);
    // Closing the input tells xclip the data is complete, so it can begin to serve it.
    process->closeWriteChannel();
    return true;
}

} // namespace testsupport
