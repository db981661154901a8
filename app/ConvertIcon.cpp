// Writes the window icon, whose XPM is the program's own source of the picture, as the PNG that
// desktop icon themes take. Runs at build time:  ConvertIcon SOURCE.xpm TARGET.png

#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: ConvertIcon SOURCE.xpm TARGET.png\n", stderr);
        return 1;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "ConvertIcon: cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
