#pragma once
// Windows face names that Linux lacks map to installed faces with the same role.

#include <QFont>
#include <QString>

namespace platform {

QString mapFaceName(const QString& windowsFace);
// The face the suite's windows draw their controls in: the desktop's own sans face, the one
// Qt gives every control that sets none, at pointSize. Chinese text falls back to a CJK face.
QFont controlFont(int pointSize, bool bold = false);
// A font for drawing on surfaces: the mapped face, pixel-exact (no anti-aliasing).
QFont surfaceFont(const QString& windowsFace, int pointSize, bool bold = false,
                  bool italic = false);

} // namespace platform
