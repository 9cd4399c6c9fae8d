/*
 * Tests how Windows face names map to installed Linux families and the unsmoothed fonts
 * surfaceFont builds. A face installed under its Windows name keeps that name. Otherwise it must
 * map to the table's family, and QFontInfo must confirm the font really resolves to that family.
 * Smoothing is detected by counting the distinct colours black text leaves on white: exactly two
 * means none.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

using platform::mapFaceName;
using platform::surfaceFont;

namespace {

// Each Windows name paired with the family it must map to when the Windows face isn't installed.
// SimSun and 宋体 name the same face, so both must land on the same family.
const struct {
    const char16_t* windows;
    const char* linux;
} mappedFaces[] = {
    {u"SimSun", "Noto Serif CJK SC"},
    {u"宋体", "Noto Serif CJK SC"},
    {u"Tahoma", "DejaVu Sans"},
    {u"MS Sans Serif", "DejaVu Sans"},
    {u"Arial", "Liberation Sans"},
    {u"Courier New", "Liberation Mono"},
    {u"Times New Roman", "Liberation Serif"},
};

// Draws text with every smoothing hint on and returns the distinct colours it left.
std::set<QRgb> coloursOfText(const QFont& font, const QString& text) {
    // RGB32 on white: any antialiased edge leaves a grey between black and white, which raises the
    // colour count above two.
    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(4, 40, text);
    painter.end();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

TEST(Fonts, WindowsFacesMapToInstalledOnes) {
    for (const auto& face : mappedFaces) {
        const QString windows = QString::fromUtf16(face.windows);
        SCOPED_TRACE(windows.toStdString());
        if (QFontDatabase::hasFamily(windows)) {
            EXPECT_EQ(mapFaceName(windows), windows) << "an installed face is kept";
            continue;
        }
        EXPECT_EQ(mapFaceName(windows), QString::fromLatin1(face.linux));
        // Fails the case if the mapped family is missing, rather than passing on a fallback font.
        ASSERT_TRUE(QFontDatabase::hasFamily(face.linux)) << face.linux << " is not installed";
        // The font really resolves to the face, not to a fallback.
        EXPECT_EQ(QFontInfo(surfaceFont(windows, 12)).family(), QString::fromLatin1(face.linux));
    }
}

TEST(Fonts, NamesAreMatchedLooselyAndUnknownOnesPassThrough) {
    // Where Tahoma is installed it would map to itself, so the loose-matching checks can't run.
    if (QFontDatabase::hasFamily("Tahoma")) GTEST_SKIP() << "Tahoma is installed here";
    EXPECT_EQ(mapFaceName("tahoma"), "DejaVu Sans");
    EXPECT_EQ(mapFaceName("ARIAL"), "Liberation Sans");
    // Letter case and surrounding blanks are ignored when matching.
    EXPECT_EQ(mapFaceName("  Courier New "), "Liberation Mono");
    for (const char* installed :
         {"DejaVu Sans", "Liberation Mono", "Noto Serif CJK SC", "WenQuanYi Micro Hei"})
        EXPECT_EQ(mapFaceName(installed), installed);
    EXPECT_EQ(mapFaceName("No Such Face 123"), "No Such Face 123");
    // A null name maps to a null name.
    EXPECT_EQ(mapFaceName(QString()), QString());
}

TEST(Fonts, SurfaceFontsCarryTheirStyleAndNeverSmooth) {
    const QFont font = surfaceFont(QStringLiteral("宋体"), 9, true, true);
    EXPECT_EQ(font.family(), mapFaceName(QStringLiteral("宋体")));
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    // NoAntialias is only requested in the style strategy; the drawing loop below checks that it
    // takes effect.
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
    EXPECT_FALSE(surfaceFont("Tahoma", 8).bold());
    EXPECT_FALSE(surfaceFont("Tahoma", 8).italic());

    const QString text = QStringLiteral("Vantorel 图标 Ag");
    // Latin, Chinese and serif faces, so each kind of mapped family is drawn.
    for (const char16_t* face : {u"Tahoma", u"宋体", u"Times New Roman"}) {
        const std::set<QRgb> colours =
            coloursOfText(surfaceFont(QString::fromUtf16(face), 14), text);
        EXPECT_EQ(colours, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}))
            << QString::fromUtf16(face).toStdString() << ": " << colours.size() << " colours";
    }
    // The same text in an ordinary font is smoothed, so the check above can see smoothing.
    QFont smoothed(mapFaceName("Tahoma"), 14);
    // A control: without it, two colours could also come from a renderer that never smooths.
    EXPECT_GT(coloursOfText(smoothed, text).size(), 2u);
}
