/*
 * Builds the export's column titles in state.G_sExportTitles and joins them into G_sExportHeader.
 * Both regroupings take the same path: slot titles go in first, in column numbers that leave out
 * the extra columns, then the list is widened and shifted, and only then are the count, golf and
 * phase titles written at their final places. The order matters, since the shift moves what stands
 * from the first motor column on. The list must already have its unwidened length, because writes
 * outside it are dropped.
 */
#include "ExportTitles.h"

#include <algorithm>
#include <array>

namespace {

struct GroupBlock
{
    long start;
    long slotCount;
};

// Gives the blocks in the order F/T, Saccade, Blink, Other. The title tables below are indexed by
// the same position, so a change of order here has to be made in them too.
std::array<GroupBlock, 4> Blocks(const ExportState &state)
{
    return {GroupBlock{state.G_lFTStartCol, state.G_lMaxFT},
            GroupBlock{state.G_lSaccadeStartCol, state.G_lMaxSaccade},
            GroupBlock{state.G_lBlinkStartCol, state.G_lMaxBlink},
            GroupBlock{state.G_lOtherStartCol, state.G_lMaxOther}};
}

// Ignores a column outside the list instead of growing it, so a title past the end is dropped
// without a message.
void SetTitle(QStringList &titles, long k, const QString &title)
{
    if (k >= 0 && k < titles.size())
        titles[k] = title;
}

void TitleTimeOrderSlots(ExportState &state)
{
    static const std::array<QString, 4> prefixes = {
        QStringLiteral("f/t ("), QStringLiteral("Saccade ("), QStringLiteral("Blink ("),
        QStringLiteral("Other (")};
    static const std::array<QString, 5> endings = {
        QStringLiteral(") Type"), QStringLiteral(") Location"), QStringLiteral(") Onset"),
        QStringLiteral(") Offset"), QStringLiteral(") Duration")};
    const std::array<GroupBlock, 4> blocks = Blocks(state);
    for (std::size_t group = 0; group < blocks.size(); ++group) {
        for (long k = 1; k <= blocks[group].slotCount; ++k) {
            // Five columns per slot: in an F/T block starting at 40, slot 3 begins at 40 + 5 * 2 =
            // 50 and fills 50 to 54, from "f/t (3) Type" to "f/t (3) Duration".
            const long s = blocks[group].start + 5 * (k - 1);
            for (std::size_t e = 0; e < endings.size(); ++e)
                SetTitle(state.G_sExportTitles, s + long(e),
                         prefixes[group] + QString::number(k) + endings[e]);
        }
    }
}

void TitleReverseOrderSlots(ExportState &state)
{
    struct Wording
    {
        std::array<QString, 7> first;
        QString prefix;
        std::array<QString, 7> endings;
    };
    const auto endings = [](const QString &type, const QString &phase) {
        return std::array<QString, 7>{
            QStringLiteral(") ") + type,        QStringLiteral(") location"),
            QStringLiteral(") onset ") + phase, QStringLiteral(") offset ") + phase,
            QStringLiteral(") onset"),          QStringLiteral(") offset"),
            QStringLiteral(") duration")};
    };
    const auto first = [](const QString &prefix, const QString &type, const QString &phase) {
        return std::array<QString, 7>{prefix + type,
                                      prefix + QStringLiteral("location"),
                                      prefix + QStringLiteral("onset ") + phase,
                                      prefix + QStringLiteral("offset ") + phase,
                                      prefix + QStringLiteral("onset"),
                                      prefix + QStringLiteral("offset"),
                                      prefix + QStringLiteral("duration")};
    };
    // Both spellings are part of the output: Saccade takes "Type" and "Phase", Blink takes "Type"
    // but "phase", F/t and Other take lower case for both.
    const QString type = QStringLiteral("type");
    const QString Type = QStringLiteral("Type");
    const QString phase = QStringLiteral("phase");
    const QString Phase = QStringLiteral("Phase");
    const std::array<Wording, 4> wordings = {
        Wording{first(QStringLiteral("F/t (final) "), type, phase), QStringLiteral("F/t (final - "),
                endings(type, phase)},
        Wording{first(QStringLiteral("Saccade (final) "), Type, Phase),
                QStringLiteral("Saccade (final - "), endings(Type, phase)},
        Wording{first(QStringLiteral("Blink (final) "), Type, phase),
                QStringLiteral("Blink (final - "), endings(Type, phase)},
        Wording{first(QStringLiteral("Other (final) "), type, phase),
                QStringLiteral("Other (final - "), endings(type, phase)}};

    const std::array<GroupBlock, 4> blocks = Blocks(state);
    for (std::size_t group = 0; group < blocks.size(); ++group) {
        const Wording &w = wordings[group];
        for (long k = 1; k <= blocks[group].slotCount; ++k) {
            // Slot 1 is the group's last gaze, titled "(final)", and later slots count back from
            // it. In an F/T block starting at 40, slot 3 begins at 40 + 7 * 2 = 54 with "F/t
            // (final - 2) type".
            const long s = blocks[group].start + 7 * (k - 1);
            for (std::size_t e = 0; e < 7; ++e)
                SetTitle(state.G_sExportTitles, s + long(e),
                         k == 1 ? w.first[e] : w.prefix + QString::number(k - 1) + w.endings[e]);
        }
    }
}

// Moves every title from the first motor column on E places right; the new last title is empty.
void WidenAndShift(QStringList &titles, long F, long E)
{
    const long U = static_cast<long>(titles.size()) - 1;
    titles.resize(std::max(U + E + 1, 0L));
    // Runs from the right because source and target can overlap: from the left, titles would be
    // overwritten before they were moved. With 30 titles, F = 20 and E = 3, index 28 goes to 31
    // first and 20 to 23 last, and the new last index 32 stays empty. Columns 20 to 22 keep their
    // old text until other titles replace it.
    for (long j = U - 1; j >= F; --j)
        titles[j + E] = titles[j];
}

void SetTitles(QStringList &titles, long from, std::initializer_list<const char *> texts)
{
    for (const char *text : texts)
        SetTitle(titles, from++, QString::fromLatin1(text));
}

void TitleGolfCells(QStringList &titles, const ExportSettings &settings, long first)
{
    if (!settings.G_bGolfTask)
        return;
    // Written although it is empty, to clear a title the shift may have left in this cell.
    SetTitle(titles, first, QString());
    SetTitle(titles, first + 1, QStringLiteral("FV Dwell"));
}

void TitleReverseOrderPhases(QStringList &titles, const ExportSettings &settings, long c)
{
    static const std::array<QString, 7> endings = {
        QStringLiteral(" Onset"),      QStringLiteral(" Offset"),
        QStringLiteral(" Duration"),   QStringLiteral(" FT Count"),
        QStringLiteral(" Sacc Count"), QStringLiteral(" Blink Count"),
        QStringLiteral(" Other Count")};
    const OneBasedList<QString> &names = settings.currentPhaseNames;
    // Each phase takes 8 columns: its name, then the seven endings. A phase past the current
    // trial's names still gets its columns, titled with the bare endings, such as " Onset".
    for (long p = 1; p <= settings.G_lNumberOfMotorPhases; ++p, c += 8) {
        const QString name = p <= names.count() ? names[p] : QString();
        SetTitle(titles, c, name);
        for (std::size_t e = 0; e < endings.size(); ++e)
            SetTitle(titles, c + 1 + long(e), name + endings[e]);
    }
}

} // namespace

void BuildExportTitles(ExportState &state, const ExportSettings &settings)
{
    QStringList &titles = state.G_sExportTitles;
    const long F = settings.G_lFirstMotorColumn;
    const long E = state.G_lExportExtraCols;
    switch (settings.G_lExportCode) {
    case kTimeOrder:
        TitleTimeOrderSlots(state);
        WidenAndShift(titles, F, E);
        // Nine titles fill 14 to 22, so the golf cells follow at 23; the reverse layout's eleven
        // fill 14 to 24, so its golf cells start at 25. A title added to either list changes that
        // number.
        SetTitles(titles, 14,
                  {"FV onset", "FV offset", "FV duration", "Gaze count", "F/T count",
                   "Saccade count", "Blink count", "Other count", "Other total (ms)"});
        TitleGolfCells(titles, settings, 23);
        break;
    case kReverseOrder:
        TitleReverseOrderSlots(state);
        WidenAndShift(titles, F, E);
        SetTitles(titles, 14,
                  {"FV onset phase", "FV offset phase", "FV onset", "FV offset", "FV duration",
                   "Gaze count", "F/T count", "Saccade count", "Blink count", "Other count",
                   "Other total (ms)"});
        TitleGolfCells(titles, settings, 25);
        // F + E is where the shift has put the first motor title, so the phase titles replace the
        // moved ones there.
        TitleReverseOrderPhases(titles, settings, F + E);
        break;
    case kPhaseRelative:
        titles = state.G_sFileTitles;
        break;
    default:
        break;
    }
    QString header;
    for (const QString &title : titles)
        header += title + QLatin1Char(',');
    state.G_sExportHeader = header;
}
