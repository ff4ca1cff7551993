// Writes a test video whose every frame shows its own index in a band (see FrameBand.h).
#include "FrameBand.h"
#include "TestVideoPresets.h"
#include "TestVideoWriter.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr const char *kUsage =
    "usage: make_test_video --preset NAME --frames N --out PATH [--size WxH]\n";

// 4:2:0 pictures need even sides, and the band needs a few pixels per block each way.
constexpr long kMinimumWidth = 4 * kFrameBandColumns;
constexpr long kMinimumHeight = 3 * kFrameBandRows * 8;
// Also keeps both sides well within int, so the narrowing casts at the end of ParseSize lose
// nothing.
constexpr long kMaximumSide = 8192;

// A mistake in the command line, answered with the usage.
struct UsageError : std::invalid_argument
{
    using std::invalid_argument::invalid_argument;
};

// Accepts text only if std::stol consumes all of it and the result is above zero. For "12x" it
// gives 12 with used at 2, but the size is 3, so the text is rejected.
long WholeNumber(const std::string &text, const std::string &what)
{
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception &) {
        // Text with no number and numbers too big for long both throw; a zero here sends them to
        // the same usage error below.
        used = 0;
    }
    if (used == 0 || used != text.size() || value <= 0)
        throw UsageError(what + " must be a positive whole number: " + text);
    return value;
}

void ParseSize(const std::string &text, int *width, int *height)
{
    // Splits at the first 'x'. "640x480x2" leaves "480x2" as the height, which WholeNumber
    // refuses. The outputs are assigned only after every check, so a throw leaves the caller's
    // values alone.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos)
        throw UsageError("--size must be WxH: " + text);
    const long w = WholeNumber(text.substr(0, cross), "--size width");
    const long h = WholeNumber(text.substr(cross + 1), "--size height");
    if (w % 2 || h % 2 || w < kMinimumWidth || h < kMinimumHeight || w > kMaximumSide ||
        h > kMaximumSide)
        throw UsageError("--size must have even sides, from " + std::to_string(kMinimumWidth) +
                         "x" + std::to_string(kMinimumHeight) + " to " +
                         std::to_string(kMaximumSide) + "x" + std::to_string(kMaximumSide) + ": " +
                         text);
    *width = int(w);
    *height = int(h);
}

std::string PresetNames()
{
    std::string names;
    for (const TestVideoPreset &preset : TestVideoPresets())
        names += (names.empty() ? "" : ", ") + preset.name;
    return names;
}

int Run(int argc, char **argv)
{
    std::map<std::string, std::string> arguments;
    // Arguments come in key and value pairs, hence the step of two. The word after a key is taken
    // as its value even if it starts with dashes, and a repeated key keeps its last value.
    for (int i = 1; i < argc; i += 2) {
        const std::string key = argv[i];
        if (key != "--preset" && key != "--frames" && key != "--out" && key != "--size")
            throw UsageError("unknown argument " + key);
        if (i + 1 >= argc)
            throw UsageError(key + " needs a value");
        arguments[key] = argv[i + 1];
    }
    // Uses count because operator[] would insert an empty entry for a missing key. After this loop
    // the lookups below find real entries.
    for (const char *required : {"--preset", "--frames", "--out"}) {
        if (!arguments.count(required))
            throw UsageError(std::string("missing ") + required);
    }
    const TestVideoPreset *preset = FindTestVideoPreset(arguments["--preset"]);
    if (!preset)
        throw UsageError("unknown preset " + arguments["--preset"] + "; presets: " + PresetNames());
    const long frames = WholeNumber(arguments["--frames"], "--frames");
    if (frames > kFrameBandIndexLimit)
        throw UsageError("--frames must be at most " + std::to_string(kFrameBandIndexLimit));
    // The preset's own size stands unless --size is given, and only a given size goes through
    // ParseSize's limits.
    int width = preset->defaultWidth;
    int height = preset->defaultHeight;
    if (arguments.count("--size"))
        ParseSize(arguments["--size"], &width, &height);

    const std::string &path = arguments["--out"];
    // Every usage check is done by now, so a mistyped command never touches the output path. If
    // writing fails, the partial file is removed and the bare throw passes on the original
    // exception for main to report.
    try {
        WriteTestVideo(*preset, frames, width, height, path);
    } catch (const std::exception &) {
        std::remove(path.c_str());
        throw;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    // Tests run the tool; only failures are worth their output.
    av_log_set_level(AV_LOG_ERROR);
    // UsageError derives from std::exception, so its handler must come first, or the usage text
    // would never be printed. Both handlers fall through to the failure code.
    try {
        return Run(argc, argv);
    } catch (const UsageError &error) {
        std::fprintf(stderr, "make_test_video: %s\n%s", error.what(), kUsage);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "make_test_video: %s\n", error.what());
    }
    return EXIT_FAILURE;
}
