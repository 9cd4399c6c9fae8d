#pragma once
// The file pattern of a search: one or more wildcard patterns ("*" any run, "?" one character)
// separated by ";", matched against whole names ignoring case, as the file lists of the
// original platform did. "*.*" matches every name, with or without a dot.

#include <QString>
#include <QStringList>
#include <optional>

namespace seekra {

class FilePatterns {
public:
    // Nothing when the text is no usable pattern: no pattern at all (empty, ";;"), or a pattern
    // holding a "/" or a control character.
    static std::optional<FilePatterns> parse(const QString& text);

    bool matches(const QString& name) const;
    // The same for a name already case-folded (QString::toCaseFolded).
    bool matchesFolded(const QString& folded) const;

private:
    QStringList folded_; // case-folded patterns
};

} // namespace seekra
