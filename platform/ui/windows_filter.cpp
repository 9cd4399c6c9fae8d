#include "platform/ui/windows_filter.h"

#include <QRegularExpression>

namespace platform {

namespace {

// The description without a trailing "(...)" that lists exactly the filter's patterns
// (separated by blanks, commas or semicolons; "*.*" standing for "*").
QString withoutOwnPatterns(const QString& description, const QStringList& patterns) {
    if (!description.endsWith(u')')) return description;
    const qsizetype open = description.lastIndexOf(u'(');
    if (open < 0) return description;
    QStringList shown;
    const QString group = description.mid(open + 1, description.size() - open - 2);
    for (QString pattern :
         group.split(QRegularExpression(QStringLiteral("[ ,;]+")), Qt::SkipEmptyParts)) {
        if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        shown.append(pattern);
    }
    if (shown != patterns) return description;
    return description.left(open).trimmed();
}

} // namespace

QStringList qtNameFilters(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns;
        for (QString pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
            // Qt separates patterns with blanks; a blank inside one cannot be expressed.
            if (!pattern.isEmpty() && !pattern.contains(u' ')) patterns.append(pattern);
        }
        if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
        // Qt shows the description and reads its last parenthesised group as the patterns.
        // Descriptions usually show their patterns already ("Icons (*.ico)"): that group is
        // replaced by the patterns in Qt's form rather than shown twice.
        const QString label = withoutOwnPatterns(description, patterns);
        filters.append((label.isEmpty() ? patterns.join(u' ') : label) + QStringLiteral(" (") +
                       patterns.join(u' ') + QLatin1Char(')'));
    }
    return filters;
}

QString plainExtension(const QString& defaultExtension) {
    QString ext = defaultExtension.trimmed();
    if (ext.startsWith(QStringLiteral("*.")))
        ext = ext.mid(2);
    else if (ext.startsWith(u'.'))
        ext = ext.mid(1);
    for (QChar c : ext)
        if (c == u'*' || c == u'?' || c == u'/' || c == u'\\' || c == u'.' || c.isSpace())
            return {};
    return ext;
}

} // namespace platform
