#include "platform/ui/windows_filter.h"

namespace platform {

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
        // Qt reads the last parenthesised group as the patterns, so descriptions that show
        // their own "(*.bmp,*.jpg)" keep it as text.
        filters.append((description.isEmpty() ? patterns.join(u' ') : description) +
                       QStringLiteral(" (") + patterns.join(u' ') + QLatin1Char(')'));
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
