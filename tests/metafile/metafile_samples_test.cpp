// Every sample metafile played by our record player and compared with the picture a GDI
// playback made of it. Only ink counts (pixels more than 64 from white in either picture); a
// pixel is off when a channel differs by more than 64. Text is drawn with other fonts than the
// reference's, so it gets a loose bound plus a check that about as much ink was drawn.

#include "platform/metafile/metafile.h"

#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QString DataDir = QStringLiteral(VANTOREL_TEST_DATA "/metafiles/");

enum class Content { Shapes, Bitmaps, Combined, Text };

struct Sample {
    const char* name;
    const char* file;
    Content content;
    // A part of the reference known to be wrong, left out of the count: the reference playback
    // had no SimSun and drew the line's eight Latin letters as empty boxes a full em wide each,
    // so its opaque background runs 72 pixels further than the letters need.
    QRect knownDefect = {};
};

const QRect SimSunLine(8, 256, 244, 32);

const Sample Samples[] = {
    {"wmf_shapes", "wmf_shapes.wmf", Content::Shapes},
    {"emf_shapes", "emf_shapes.emf", Content::Shapes},
    {"wmf_bitmaps", "wmf_bitmaps.wmf", Content::Bitmaps},
    {"wmf_text", "wmf_text.wmf", Content::Text},
    {"emf_text", "emf_text.emf", Content::Text},
    {"wmf_all", "wmf_all.wmf", Content::Combined, SimSunLine},
    {"emf_all", "emf_all.emf", Content::Combined},
};

struct Comparison {
    qint64 ink = 0, off = 0;
    qint64 referenceInk = 0, ourInk = 0;
    double offShare() const { return ink ? double(off) / double(ink) : 1.0; }
    double inkRatio() const { return referenceInk ? double(ourInk) / double(referenceInk) : 0.0; }
};

int fromWhite(QRgb c) {
    return std::max({255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)});
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

Comparison compare(const QImage& reference, const QImage& ours, const QRect& leftOut = {}) {
    Comparison c;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            if (leftOut.contains(x, y)) continue;
            const QRgb r = reference.pixel(x, y), o = ours.pixel(x, y);
            const bool refInk = fromWhite(r) > 64, ourInk = fromWhite(o) > 64;
            c.referenceInk += refInk;
            c.ourInk += ourInk;
            if (!refInk && !ourInk) continue;
            ++c.ink;
            if (channelDistance(r, o) > 64) ++c.off;
        }
    }
    return c;
}

// Whether a picture passes the sample's bound.
bool passes(Content content, const Comparison& c) {
    switch (content) {
    case Content::Shapes:
        return c.offShare() <= 0.08;
    case Content::Bitmaps:
        return c.offShare() <= 0.01;
    case Content::Combined:
        return c.offShare() <= 0.12;
    case Content::Text:
        return c.offShare() <= 0.60 && c.inkRatio() >= 0.6 && c.inkRatio() <= 1.5;
    }
    return false;
}

class MetafileSample : public ::testing::TestWithParam<Sample> {};

TEST_P(MetafileSample, PlaysCloseToTheGdiReference) {
    const Sample& sample = GetParam();
    const QImage reference =
        QImage(DataDir + sample.name + ".gdiref.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    QString error;
    const QImage ours = platform::renderMetafile(DataDir + sample.file, &error);
    ASSERT_FALSE(ours.isNull()) << error.toStdString();
    ASSERT_EQ(ours.size(), reference.size());
    EXPECT_EQ(platform::metafileNaturalSize(DataDir + sample.file), reference.size());

    const Comparison c = compare(reference, ours, sample.knownDefect);
    std::printf("%-12s off %.2f %% of %lld ink pixels, ink %.2f x the reference's", sample.name,
                100 * c.offShare(), c.ink, c.inkRatio());
    if (!sample.knownDefect.isEmpty())
        std::printf(" (%.2f %% with the reference's defect counted)",
                    100 * compare(reference, ours).offShare());
    std::printf("\n");
    RecordProperty("off_percent", QString::number(100 * c.offShare(), 'f', 2).toStdString());
    EXPECT_TRUE(passes(sample.content, c))
        << "off " << 100 * c.offShare() << " %, ink ratio " << c.inkRatio();
}

// The comparison can fail: a blank picture fails every sample.
TEST_P(MetafileSample, BlankPictureFails) {
    const Sample& sample = GetParam();
    const QImage reference =
        QImage(DataDir + sample.name + ".gdiref.png").convertToFormat(QImage::Format_RGB32);
    QImage blank(reference.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(passes(sample.content, compare(reference, blank, sample.knownDefect)));
}

INSTANTIATE_TEST_SUITE_P(Samples, MetafileSample, ::testing::ValuesIn(Samples),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
