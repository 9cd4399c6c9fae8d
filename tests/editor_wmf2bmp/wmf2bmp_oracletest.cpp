// The converter's bitmaps read by Pillow: a 24-bit BMP of the metafile's natural size holding
// exactly the played picture.

#include "editor/cli/cli.h"
#include "platform/metafile/metafile.h"
#include "support/pillow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString DataDir = QStringLiteral(VANTOREL_TEST_DATA "/metafiles/");

// Each input is converted through the command and played separately by platform::renderMetafile,
// and Pillow, outside Qt, reads the result; its description must read BMP RGB with the played
// size, and any reader error is printed on a mismatch.
TEST(Wmf2BmpOracle, PillowReadsThePlayedPicture) {
    QTemporaryDir dir;
    for (const char* name : {"wmf_all.wmf", "emf_all.emf"}) {
        const QString input = DataDir + QString::fromUtf8(name);
        const QString output = dir.filePath(QStringLiteral("out.bmp"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        ASSERT_EQ(
            lumisk::cli::Run({QStringLiteral("wmf2bmp"), input, output}, outStream, errStream), 0);
        const QImage played = platform::renderMetafile(input);
        ASSERT_FALSE(played.isNull());

        const testsupport::PillowView view = testsupport::readWithPillow(output);
        EXPECT_EQ(
            view.description,
            QStringLiteral("BMP RGB %1x%2").arg(played.width()).arg(played.height()).toLatin1())
            << view.error.toStdString();
        ASSERT_EQ(view.rgb.size(), played.size());
        int differing = 0;
        for (int y = 0; y < played.height(); ++y)
            for (int x = 0; x < played.width(); ++x)
                differing += view.rgb.pixel(x, y) != (played.pixel(x, y) | 0xFF000000u);
        EXPECT_EQ(differing, 0) << name;
    }
}

} // namespace
