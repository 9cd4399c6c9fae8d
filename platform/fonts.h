#pragma once
// Windows face names that Linux lacks map to installed faces with the same role.

#include <QFont>
#include <QString>

namespace platform {

QString mapFaceName(const QString& windowsFace);
// A font for drawing on surfaces: the mapped face, pixel-exact (no anti-aliasing).
QFont surfaceFont(const QString& windowsFace, int pointSize, bool bold = false,
                  bool italic = false);

} // namespace platform
