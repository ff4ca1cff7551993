// Saves trials into a data file as fast as it can, through the program's own data-file code:
// mostly appends, every third trial a rewrite of the whole file. It prints "saved N" once
// trial N is safely on disk, and runs until it is killed.

#include "DataFileStore.h"

#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QString data = QString::fromLocal8Bit(argv[1]);
    const RewriteNames names = RewriteNamesFor(data, QString::fromLocal8Bit(argv[2]));
    for (;;) {
        const std::optional<QStringList> lines = ReadTextLines(data);
        if (!lines || lines->isEmpty())
            return 3;
        const long next = long(lines->size());
        const QString line = QStringLiteral("%1,trial-%1,").arg(next);
        const FileResult saved = next % 3 == 0
                                     ? RewriteDataFile(data, *lines + QStringList{line}, names)
                                     : AppendTrialLine(data, line);
        if (!saved)
            return 4;
        std::printf("saved %ld\n", next);
        std::fflush(stdout);
    }
}
