// Draws the programs' menu icons into a hicolor icon theme folder:
//   make_suite_icons OUTDIR  ->  OUTDIR/hicolor/<N>x<N>/apps/<program>.png
// Each icon is drawn on a 32-unit grid and scaled, so every size is drawn, not resampled.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

// One hicolor size folder is created and filled for each entry.
const int Sizes[] = {16, 24, 32, 48, 64, 128, 256};

// The editor: a pixel grid with a pencil over it.
void drawLumisk(QPainter& p) {
    // Coordinates below are in the 32-unit grid; the white square leaves a 3-unit blue frame.
    p.fillRect(QRectF(2, 2, 28, 28), QColor(0x1E, 0x50, 0xA0));
    p.fillRect(QRectF(5, 5, 22, 22), Qt::white);
    const QColor cells[] = {QColor(0xFF, 0xD0, 0x40), QColor(0xE0, 0x40, 0x30),
                            QColor(0x30, 0xA0, 0x50)};
    // The three cells lie on the diagonal, at 7, 13 and 19.
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(7 + i * 6, 7 + i * 6, 6, 6), cells[i]);
    p.setPen(QPen(QColor(0xC0, 0xC8, 0xD8), 0.5));
    // The grid lines fall at 5, 11, 17 and 23.
    for (int k = 5; k <= 27; k += 6) {
        p.drawLine(QPointF(k, 5), QPointF(k, 27));
        p.drawLine(QPointF(5, k), QPointF(27, k));
    }
    QPainterPath pencil;
    pencil.moveTo(29, 9);
    // The pencil's upper corner reaches x = 32, the grid's edge.
    pencil.lineTo(32, 12);
    pencil.lineTo(17, 27);
    pencil.lineTo(13, 28);
    pencil.lineTo(14, 24);
    pencil.closeSubpath();
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(0xF0, 0x90, 0x20));
    p.drawPath(pencil);
}

// The gamma corrector: a bent curve over a grey ramp.
void drawRampel(QPainter& p) {
    // The ramp runs horizontally from black at x = 2 to white at x = 30.
    QLinearGradient ramp(2, 0, 30, 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    p.fillRect(QRectF(2, 2, 28, 28), ramp);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The half-unit offsets centre the one-unit pen on whole pixels at size 32.
    p.drawRect(QRectF(2.5, 2.5, 27, 27));
    QPainterPath curve;
    curve.moveTo(4, 28);
    curve.cubicTo(6, 10, 14, 5, 28, 4);
    p.setPen(QPen(QColor(0xE0, 0x30, 0x30), 2.5));
    p.drawPath(curve);
}

// 3D text: a block letter with its extruded side.
void drawGlyphor(QPainter& p) {
    QPolygonF letter;
    letter << QPointF(6, 26) << QPointF(13, 4) << QPointF(19, 4) << QPointF(26, 26)
           << QPointF(21, 26) << QPointF(19.5, 21) << QPointF(12.5, 21) << QPointF(11, 26);
    QPolygonF hole;
    hole << QPointF(14, 16) << QPointF(18, 16) << QPointF(16, 9);
    QPainterPath shape;
    shape.addPolygon(letter);
    shape.closeSubpath();
    // A QPainterPath fills odd-even by default, so the triangle inside the letter is left open.
    shape.addPolygon(hole);
    shape.closeSubpath();
    p.setPen(Qt::NoPen);
    // The extruded side is drawn from the farthest copy (3 units away, the lightest colour) to the
    // nearest, and the face drawn afterwards covers them all.
    for (int d = 4; d > 0; --d) {
        p.setBrush(QColor(0x40 + d * 10, 0x20, 0x70 + d * 10));
        p.drawPath(shape.translated(d * 0.75, d * 0.75));
    }
    QLinearGradient face(0, 4, 0, 26);
    face.setColorAt(0, QColor(0xFF, 0xE0, 0x60));
    face.setColorAt(1, QColor(0xF0, 0x80, 0x20));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x60, 0x30, 0x00), 0.6));
    p.drawPath(shape);
}

// The colour picker: four colour squares and a dropper.
void drawChromik(QPainter& p) {
    const QColor colours[] = {QColor(230, 30, 30), QColor(20, 160, 40), QColor(30, 60, 230),
                              QColor(250, 220, 20)};
    for (int k = 0; k < 4; ++k)
        p.fillRect(QRectF(2 + (k % 2) * 13, 2 + (k / 2) * 13, 12, 12), colours[k]);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 26, 26));
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 11), QPointF(16, 24));
    // A thinner white line over the thick black one makes an outlined dropper.
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 12), QPointF(17, 23));
}

// The icon finder: a magnifier over a small icon.
void drawSeekra(QPainter& p) {
    p.fillRect(QRectF(3, 3, 14, 14), QColor(0x30, 0x80, 0xD0));
    p.fillRect(QRectF(6, 6, 8, 8), QColor(0xFF, 0xD0, 0x40));
    p.setPen(QPen(QColor(0x50, 0x30, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the lens, so the lens's edge covers its end.
    p.drawLine(QPointF(21, 21), QPointF(29, 29));
    p.setPen(QPen(Qt::black, 2.2));
    p.setBrush(QColor(0xC0, 0xE0, 0xFF, 0x90));
    p.drawEllipse(QPointF(14, 14), 9, 9);
}

// Character stereograms: rows of repeating dots around a hidden square.
void drawCharvo(QPainter& p) {
    p.fillRect(QRectF(1, 1, 30, 30), Qt::white);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool inside = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            p.setBrush(inside ? QColor(0x90, 0x20, 0xA0) : QColor(0x30, 0x30, 0x30));
            // The inner 3×3 dots are shifted one unit right; that offset is the hidden square.
            const double shift = inside ? 1.0 : 0.0;
            p.drawEllipse(QPointF(4 + x * 4 + shift, 4 + y * 4), 1.4, 1.4);
        }
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 29, 29));
}

// Pairs the output file name with its drawing function.
struct Program {
    const char* name;
    std::function<void(QPainter&)> draw;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Exit code 2 means bad usage; 1 below means a folder or file could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_suite_icons OUTDIR\n");
        return 2;
    }
    const Program programs[] = {{"lumisk", drawLumisk},   {"rampel", drawRampel},
                                {"glyphor", drawGlyphor}, {"chromik", drawChromik},
                                {"seekra", drawSeekra},   {"charvo", drawCharvo}};
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    for (const int size : Sizes) {
        // For size 48 this gives OUTDIR/hicolor/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "make_suite_icons: cannot create %s\n", qPrintable(folder));
            return 1;
        }
        for (const Program& program : programs) {
            QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
            // The premultiplied image starts fully transparent, so whatever the drawing leaves
            // untouched stays clear.
            icon.fill(Qt::transparent);
            QPainter painter(&icon);
            // Antialiasing is off at 16 and 24 pixels and on from 32 up.
            painter.setRenderHint(QPainter::Antialiasing, size > 24);
            // At size 48 the factor is 1.5, so the 32-unit drawing fills the image.
            painter.scale(size / 32.0, size / 32.0);
            program.draw(painter);
            // The painter is ended before saving, so all of its drawing is in the image.
            painter.end();
            const QString path = folder + u'/' + QLatin1String(program.name) + ".png";
            // The first failed write stops the run; files already written are left in place.
            if (!icon.save(path, "PNG")) {
                std::fprintf(stderr, "make_suite_icons: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
