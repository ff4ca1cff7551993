// A data file's text as any bytes: its format found, decoded, split into lines and into fields as
// a spreadsheet writes them. Lines that can be written back in the file's own format must read
// back as the same lines, and fields quoted as a spreadsheet quotes them must split back into
// the same fields.

#include "Cp1252.h"
#include "CsvFields.h"
#include "TextFile.h"
#include "TextFormat.h"

#include <cstdint>
#include <cstdlib>

namespace {

QString Quoted(const QStringList &fields)
{
    QStringList out;
    for (QString field : fields) {
        if (field.contains(QLatin1Char(',')) || field.startsWith(QLatin1Char('"'))) {
            field.replace(QLatin1String("\""), QLatin1String("\"\""));
            field = QLatin1Char('"') + field + QLatin1Char('"');
        }
        out << field;
    }
    return out.join(QLatin1Char(','));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TextFormat format = TextFormatOf(bytes);
    const QString text = DecodeFileText(bytes);
    const QStringList lines = SplitLines(text);
    for (const QString &line : lines)
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            std::abort();

    if (!lines.isEmpty() && UnwritableLine(lines, format).isEmpty()) {
        const QByteArray written = FileStart(format) + EncodeLines(lines, format);
        if (SplitLines(DecodeFileText(written)) != lines)
            std::abort();
    }

    SplitRecords(text);
    for (const QString &line : lines) {
        const QStringList fields = SplitFields(line);
        if (SplitFields(Quoted(fields)) != fields)
            std::abort();
    }
    return 0;
}
