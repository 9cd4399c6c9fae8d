// The clipboard shared with other programs on a real X server; xclip plays the other program.

#include "platform/clipboard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace clip = platform::clipboard;

namespace {

class ClipboardX11 : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display";
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "the clipboard is shared only on the xcb platform";
    }
    void TearDown() override {
        for (QProcess* p : servers_) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
    }

    // Runs xclip to the end while this program keeps answering the X server, as it must when
    // it owns the selection xclip reads. Returns what xclip printed.
    QByteArray runXclip(const QStringList& arguments) {
        QProcess process;
        process.start("xclip", arguments);
        if (!process.waitForStarted(10000)) {
            ADD_FAILURE() << "xclip did not start";
            return {};
        }
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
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

    // Starts xclip as the owner of the clipboard, serving data until the test ends.
    void serveWithXclip(const QStringList& arguments, const QByteArray& input) {
        auto* process = new QProcess;
        servers_.append(process);
        // -quiet keeps xclip in the foreground, so this test can end it by its own handle.
        process->start("xclip", QStringList{"-quiet", "-selection", "clipboard"} + arguments);
        ASSERT_TRUE(process->waitForStarted(10000));
        process->write(input);
        process->closeWriteChannel();
    }

    // Waits until the clipboard shows what another program offered.
    template <typename Ready> bool waitFor(Ready ready) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (ready()) return true;
        }
        return false;
    }

    static QImage pattern() {
        QImage image(17, 9, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 15, y * 28, (x * y) & 0xFF));
        return image;
    }

private:
    QList<QProcess*> servers_;
};

} // namespace

TEST_F(ClipboardX11, AnotherProgramReadsOurBitmap) {
    const QImage image = pattern();
    clip::setBitmap(image);
    const QByteArray png = runXclip({"-selection", "clipboard", "-t", "image/png", "-o"});
    const QImage read = QImage::fromData(png, "PNG");
    ASSERT_FALSE(read.isNull()) << "xclip got " << png.size() << " bytes";
    ASSERT_EQ(read.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, image.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST_F(ClipboardX11, WeReadTheBitmapAnotherProgramOffers) {
    const QImage image = pattern();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));

    clip::setText("before");
    serveWithXclip({"-t", "image/png", "-i"}, png);
    ASSERT_TRUE(waitFor([] { return clip::hasBitmap(); })) << "the offered picture never showed";
    const QImage read = clip::bitmap();
    ASSERT_EQ(read.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, image.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST_F(ClipboardX11, TextTravelsBothWays) {
    const QString ours = QStringLiteral("Vantorel图标工作室 #FF8000 255,128,0");
    clip::setText(ours);
    EXPECT_EQ(QString::fromUtf8(runXclip({"-selection", "clipboard", "-t", "UTF8_STRING", "-o"})),
              ours);

    const QString theirs = QStringLiteral("来自 xclip 的文字 42");
    serveWithXclip({"-t", "UTF8_STRING", "-i"}, theirs.toUtf8());
    EXPECT_TRUE(waitFor([&] { return clip::text() == theirs; })) << clip::text().toStdString();
    EXPECT_FALSE(clip::hasBitmap());
}
