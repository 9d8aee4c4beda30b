// The progress line of a headless run, fed frame by frame as the runner
// does (1/60 s frames until the span is reached): it ends on where the run
// ended, the total for a run that lasted it, whatever the step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/RunProgress.h"
#include "app/headless/TimeReached.h"

namespace sf::app {
namespace {

// What a run of `ranFor` simulated seconds out of `total` prints.
std::string Printed(std::optional<double> total, double ranFor, bool liveBar) {
    std::FILE* out = std::tmpfile();
    {
        RunProgress progress(total, "run", out, liveBar);
        long frames = 0;
        double t = 0;
        while (!TimeReached(t, ranFor)) {
            t = static_cast<double>(++frames) / 60;
            progress.Update(t);
        }
        progress.Finish();
    }
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

struct ProgressCase {
    const char* name;
    std::optional<double> total;  // none: unknown
    double ranFor;
    std::vector<std::string> lines;  // as plain lines, "run: " and " simulated seconds" left out
    std::string barEnd;              // the live bar's last state, from its figures on
};
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class RunProgressEnd : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(RunProgressEnd, PlainLinesEveryStepThenTheEnd) {
    std::vector<std::string> expected;
    for (const std::string& l : GetParam().lines) expected.push_back("run: " + l + " simulated seconds");
    EXPECT_EQ(Lines(Printed(GetParam().total, GetParam().ranFor, false)), expected);
}

TEST_P(RunProgressEnd, LiveBarEndsItsLineOnTheEnd) {
    const std::string text = Printed(GetParam().total, GetParam().ranFor, true);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line, redrawn in place";
    EXPECT_THAT(text.substr(text.rfind('\r')), ::testing::EndsWith(GetParam().barEnd + "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Totals, RunProgressEnd,
    ::testing::Values(
        ProgressCase{"NotAMultipleOfTheStep", 600, 600,
                     {"0 of 600", "180 of 600", "360 of 600", "540 of 600", "600 of 600"}, "600 / 600 s"},
        ProgressCase{"AMultipleOfTheStep", 900, 900,
                     {"0 of 900", "180 of 900", "360 of 900", "540 of 900", "720 of 900", "900 of 900"}, "900 / 900 s"},
        ProgressCase{"ShorterThanAStep", 16.1, 16.1, {"0 of 16.1", "16.1 of 16.1"}, "16.1 / 16.1 s"},
        ProgressCase{"Nothing", 0, 0, {"0 of 0"}, "[" + std::string(RunProgress::kBarWidth, '#') + "]      0 / 0 s"},
        ProgressCase{"LongSpanThatFallsShortOfItsFigure", 1500, 1500,
                     {"0 of 1500", "180 of 1500", "360 of 1500", "540 of 1500", "720 of 1500", "900 of 1500",
                      "1080 of 1500", "1260 of 1500", "1440 of 1500", "1500 of 1500"},
                     "1500 / 1500 s"},
        ProgressCase{"ScriptDoneBeforeItsLimit", 30, 12.5, {"0 of 30", "12.5 of 30"}, "12.5 / 30 s"},
        ProgressCase{"UnknownLength", std::nullopt, 200, {"0", "180", "200"}, "200 s"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf::app
