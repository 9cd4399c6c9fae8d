/*
 * Parses a ";"-separated text into case-folded wildcard patterns and matches names against any of
 * them. Names are case-folded too, so plain character comparison ignores case.
 */
#include "file_patterns.h"

namespace seekra {

namespace {

QString caseFolded(const QString& text) {
    return text.toCaseFolded();
}

// Iterative wildcard match: on a mismatch the last "*" takes one more character.
bool wildcardMatch(const QString& pattern, const QString& name) {
    // star holds the position of the last "*" seen, and resume holds the name index that "*" has
    // covered up to. For "a*c" against "abc": "a" matches, "*" sets star 1 and resume 1, "c" fails
    // against "b", so n becomes 2 and "c" matches "c", which gives true.
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match nothing, so "abc*" matches "abc".
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace

std::optional<FilePatterns> FilePatterns::parse(const QString& text) {
    FilePatterns result;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty()) continue;
        for (const QChar c : pattern)
            if (c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7F)
                return std::nullopt;
        // "*.*" becomes "*" so that names without a dot match as well.
        result.folded_.append(pattern == QLatin1String("*.*") ? QStringLiteral("*")
                                                              : caseFolded(pattern));
    }
    // Input that is only blanks and separators yields no patterns and is refused.
    if (result.folded_.isEmpty()) return std::nullopt;
    return result;
}

bool FilePatterns::matches(const QString& name) const {
    return matchesFolded(caseFolded(name));
}

bool FilePatterns::matchesFolded(const QString& folded) const {
    for (const QString& pattern : folded_)
        if (wildcardMatch(pattern, folded)) return true;
    return false;
}

} // namespace seekra
