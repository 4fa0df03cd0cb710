// qvicons: draws the program's mark at the sizes the desktop's icon theme wants, from the same
// pictures the program draws itself, for the install.
// qvicons SMALL.svg LARGE.svg OUTDIR NAME SIZE... writes OUTDIR/<size>x<size>/apps/NAME.png;
// sizes below 24 pixels use the picture drawn for small sizes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: qvicons SMALL.svg LARGE.svg OUTDIR NAME SIZE...\n");
        return 2;
    }
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer small(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer large(QString::fromLocal8Bit(argv[2]));
    if (!small.isValid() || !large.isValid()) {
        std::fprintf(stderr, "qvicons: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    const QString outFolder = QString::fromLocal8Bit(argv[3]);
    const QString name = QString::fromLocal8Bit(argv[4]);
    for (int i = 5; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "qvicons: not a size: %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        (size < 24 ? small : large).render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outFolder).arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "qvicons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
