#pragma once
// Saved gamma modes: a ramp as a text file of 256 lines "red,green,blue" (signed 16-bit numbers,
// CR LF), named by the mode and ".GMM", kept in one folder (the working folder of the program).

#include "platform/display/gamma_device.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace rampel {

using platform::GammaRamp;

inline constexpr qint64 ModeFileCap = 64 * 1024; // far above the 5,632 bytes of the longest file

QByteArray formatModeFile(const GammaRamp& ramp);
// 768 numbers, commas and line ends both separating; nothing for fewer than 256 lines, a field
// that is not a number, or a value outside -32768..32767.
std::optional<GammaRamp> parseModeFile(const QByteArray& bytes);

// A mode name a file may carry: not empty, no "/" or NUL, at most 250 bytes with its extension.
bool validModeName(const QString& name);

class ModeFolder {
public:
    explicit ModeFolder(QString folder) : folder_(std::move(folder)) {}

    // The file names matching "*.GMM" in any letter case, sorted ignoring case.
    QStringList files() const;
    // The mode names: the file names without their last four characters.
    QStringList names() const;

    // Writes the ramp as name + ".GMM", replacing it whole; a listed file whose name differs
    // only in case is replaced too. False for an invalid name or a failed write.
    bool save(const QString& name, const GammaRamp& ramp) const;
    // The ramp in a listed file; nothing when it is not a readable, valid mode file.
    std::optional<GammaRamp> load(const QString& fileName) const;
    bool remove(const QString& fileName) const;

    const QString& folder() const { return folder_; }

private:
    QString pathOf(const QString& fileName) const;
    QString folder_;
};

} // namespace rampel
