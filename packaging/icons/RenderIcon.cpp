// Renders the application icon (an SVG file) into the PNG sizes of the hicolor
// icon theme, at build time:
//
//   mv8273-icons ICON.svg OUTDIR SIZE...   writes OUTDIR/<SIZE>x<SIZE>/apps/<name>.png
//
// The PNG files carry the name of the SVG file, so the theme finds every size
// under one icon name.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <charconv>
#include <cstdio>
#include <string>

namespace {

bool ParseSize(const char* text, int& size)
{
    const std::string s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), size);
    return ec == std::errc() && end == s.data() + s.size() && size >= 8 && size <= 1024;
}

bool Render(QSvgRenderer& renderer, int size, const QString& file)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    return image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("Usage: mv8273-icons ICON.svg OUTDIR SIZE...\n", stderr);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "mv8273-icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString name = QFileInfo(svg).completeBaseName();
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::fprintf(stderr, "mv8273-icons: not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString sizeText = QString::number(size);
        const QString file =
            QStringLiteral("%1/%2x%2/apps/%3.png").arg(outDir, sizeText, name);
        if (!Render(renderer, size, file)) {
            std::fprintf(stderr, "mv8273-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
