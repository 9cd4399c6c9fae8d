// What seekra remembers between runs.

#include "iconsearch/preferences.h"
#include "platform/settings.h"
#include "support/test_paths.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A fresh settings home holds no values, so each field takes its default. Maximum is kept as text,
// not as a number.
TEST(SeekraPreferences, FirstRunGivesTheDefaults) {
    testsupport::TemporaryConfigHome config;
    const seekra::Preferences p = seekra::LoadPrefs();
    EXPECT_EQ(p.View, 0);
    EXPECT_EQ(p.Lookin, QStringLiteral("*.exe"));
    EXPECT_EQ(p.Folder, QDir::homePath());
    EXPECT_EQ(p.Maximum, QStringLiteral("300"));
    EXPECT_EQ(p.Sub, 1);
    const seekra::ViewerSize size = seekra::LoadViewerSize();
    EXPECT_EQ(size.Height, 200);
    EXPECT_EQ(size.Width, 200);
}

TEST(SeekraPreferences, SavedValuesComeBackUnderTheirSectionsAndKeys) {
    testsupport::TemporaryConfigHome config;
    // The fields go in the order View, Lookin, Folder, Maximum, Sub. The Chinese characters in the
    // folder check that non-ASCII text comes back intact.
    seekra::SavePrefs({3, "*.dll;*.ocx", "/usr/lib/图标", "42", 0});
    // Height comes first: 4500 is read back as Height and 6000 is stored under Width.
    seekra::SaveViewerSize({4500, 6000});
    const seekra::Preferences p = seekra::LoadPrefs();
    EXPECT_EQ(p.View, 3);
    EXPECT_EQ(p.Lookin, QStringLiteral("*.dll;*.ocx"));
    EXPECT_EQ(p.Folder, QStringLiteral("/usr/lib/图标"));
    EXPECT_EQ(p.Maximum, QStringLiteral("42"));
    EXPECT_EQ(p.Sub, 0);
    EXPECT_EQ(platform::AppSettings::get("seekra", "Options", "Lookin"), "*.dll;*.ocx");
    EXPECT_EQ(platform::AppSettings::get("seekra", "Bitmapview", "Width"), "6000");
    EXPECT_EQ(seekra::LoadViewerSize().Height, 4500);
}

TEST(SeekraPreferences, HandEditedNonsenseReadsAsTheDefault) {
    testsupport::TemporaryConfigHome config;
    // Even the number 1 for View reads back as 0, just as the words stored for Sub and Height read
    // back as their defaults.
    platform::AppSettings::save("seekra", "Options", "View", "1");
    platform::AppSettings::save("seekra", "Options", "Sub", "yes");
    platform::AppSettings::save("seekra", "Bitmapview", "Height", "tall");
    EXPECT_EQ(seekra::LoadPrefs().View, 0);
    EXPECT_EQ(seekra::LoadPrefs().Sub, 1);
    EXPECT_EQ(seekra::LoadViewerSize().Height, 200);
}

} // namespace
