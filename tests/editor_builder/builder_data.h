#pragma once
// The builder tests' icons (tests/data/builder) and small helpers around them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>

namespace buildertest {

inline QString dataFile(const QString& name) {
    return QStringLiteral(VANTOREL_TEST_DATA "/builder/") + name;
}

inline QByteArray readData(const QString& name) {
    QFile file(dataFile(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing test data " << name.toStdString();
        return {};
    }
    return file.readAll();
}

inline std::uint32_t u32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}
inline std::uint16_t u16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

// The single-image icon of a size and bit count.
inline QString iconName(int size, int bits) {
    return QStringLiteral("s%1-b%2.ico").arg(size).arg(bits);
}

} // namespace buildertest
