#include "CsvFields.h"

#include <limits>

namespace {

bool IsLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Reads records from text one field at a time. Reading a single line, line ends are ordinary
// characters.
class RecordReader
{
public:
    RecordReader(const QString &text, bool lineEndsEndRecords)
        : m_text(text)
        , m_lineEndsEndRecords(lineEndsEndRecords)
    {}

    bool atEnd() const { return m_at >= m_text.size(); }

    QStringList next()
    {
        QStringList fields;
        for (;;) {
            fields.append(field());
            if (atEnd())
                return fields;
            const QChar c = m_text.at(m_at++);
            if (c == QLatin1Char(','))
                continue;
            if (c == QLatin1Char('\r') && !atEnd() && m_text.at(m_at) == QLatin1Char('\n'))
                ++m_at;
            return fields;
        }
    }

    // The next record as its line and the ends of its fields, where no field of it starts with
    // a quote; else nothing is read and the record is left for next().
    bool nextLine(CsvRecord &record)
    {
        const qsizetype start = m_at;
        const qsizetype n = m_text.size();
        const QChar *text = m_text.constData();
        record.ends.clear();
        qsizetype i = start;
        bool fieldStart = true;
        for (; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (fieldStart && c == u'"') {
                record.ends.clear();
                return false;
            }
            fieldStart = c == u',';
            if (fieldStart)
                record.ends.push_back(int(i - start));
            else if (c == u'\r' || c == u'\n')
                break;
        }
        if (i - start > std::numeric_limits<int>::max()) {
            record.ends.clear();
            return false;
        }
        record.ends.push_back(int(i - start));
        record.line = m_text.mid(start, i - start);
        m_at = i;
        if (m_at < n) {
            const bool cr = text[m_at++] == u'\r';
            if (cr && m_at < n && text[m_at] == u'\n')
                ++m_at;
        }
        return true;
    }

private:
    // Stops at the "," or line end after the field, or at the end of the text.
    QString field()
    {
        if (atEnd() || m_text.at(m_at) != QLatin1Char('"'))
            return plain();
        ++m_at;
        QString value;
        while (!atEnd()) {
            const QChar c = m_text.at(m_at++);
            if (c != QLatin1Char('"')) {
                value.append(c);
                continue;
            }
            if (!atEnd() && m_text.at(m_at) == QLatin1Char('"')) {
                value.append(c);
                ++m_at;
                continue;
            }
            // Whatever a careless writer put between the closing quote and the next
            // separator still belongs to this field.
            return value + plain();
        }
        return value;
    }

    QString plain()
    {
        const qsizetype start = m_at;
        while (!atEnd() && !endsPlainField(m_text.at(m_at)))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }

    bool endsPlainField(QChar c) const
    {
        return c == QLatin1Char(',') || (m_lineEndsEndRecords && IsLineEnd(c));
    }

    const QString &m_text;
    const bool m_lineEndsEndRecords;
    qsizetype m_at = 0;
};

} // namespace

QStringList SplitFields(const QString &line)
{
    return RecordReader(line, false).next();
}

QList<QStringList> SplitRecords(const QString &text)
{
    QList<QStringList> records;
    RecordReader reader(text, true);
    while (!reader.atEnd())
        records.append(reader.next());
    return records;
}

std::vector<CsvRecord> SplitRecordLines(const QString &text)
{
    std::vector<CsvRecord> records;
    RecordReader reader(text, true);
    while (!reader.atEnd()) {
        CsvRecord record;
        if (!reader.nextLine(record))
            record.fields = reader.next();
        records.push_back(std::move(record));
    }
    return records;
}
