// How the grid looks as the scene sets it up: twelve line colours that stay apart from each
// other for normal, protan, deutan and tritan vision with the letters readable on each, and
// letters of one face in every alphabet that fill their cells alike at every side.
#include <iomanip>
#include <optional>
#include <sstream>

#include "colour_vision.h"
#include "ws_world.h"

namespace {
using namespace colour_vision;

Rgb ToRgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// Below this CIEDE2000 difference two lines are hard to tell apart at a glance.
constexpr double kMinDifference = 8.0;
// WCAG AA for text.
constexpr double kMinContrast = 4.5;
}  // namespace

TEST(WordSearchLineColours, TwelveStayApartForEveryVisionAndKeepTheLettersReadable) {
    WordSearchWorld w;
    w.Enter();
    const std::vector<Color>& colours = w.ws().lineColor;
    ASSERT_EQ(colours.size(), 12u);
    ASSERT_GE(colours.size(), static_cast<size_t>(w.ws().maximumWords));
    const Rgb ink = ToRgb(w.ws().letters_[0][0]->textComponent_->color);
    std::ostringstream figures;
    figures << std::fixed << std::setprecision(2);
    for (Vision v : kVisions) {
        double closest = 1e9, weakest = 1e9;
        size_t a = 0, b = 0;
        for (size_t i = 0; i < colours.size(); ++i) {
            const Rgb ci = ToRgb(colours[i]);
            weakest = std::min(weakest, Contrast(Simulate(ci, v), Simulate(ink, v)));
            for (size_t j = i + 1; j < colours.size(); ++j) {
                const double d = Difference(ci, ToRgb(colours[j]), v);
                if (d < closest) closest = d, a = i, b = j;
            }
        }
        figures << Name(v) << ": closest pair " << closest << " (" << a + 1 << ", " << b + 1
                << "), weakest ink contrast " << weakest << "; ";
        EXPECT_GE(closest, kMinDifference) << Name(v) << ": colours " << a + 1 << " and " << b + 1;
        EXPECT_GE(weakest, kMinContrast) << Name(v);
    }
    RecordProperty("figures", figures.str());
    std::cout << figures.str() << "\n";
}

TEST(WordSearchLineColours, TheSimulationAndDifferenceMatchPublishedValues) {
    // CIEDE2000 pairs of Sharma, Wu and Dalal (2005); a brick red and an olive green that
    // stand apart for most people and fall together for deutan vision.
    EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(DeltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    EXPECT_NEAR(DeltaE2000({60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}), 1.2644,
                1e-4);
    const Rgb red{0.80, 0.35, 0.25}, green{0.45, 0.52, 0.25};
    EXPECT_GT(Difference(red, green, Vision::Normal), 20);
    EXPECT_LT(Difference(red, green, Vision::Deutan), 8);
    EXPECT_NEAR(Contrast({1, 1, 1}, {0, 0, 0}), 21, 1e-9);
}

TEST(WordSearchLetters, OneFaceForEveryAlphabetFillingEachCellAlike) {
    std::optional<float> share;
    std::optional<Font> face;
    for (const char* language : {"EN", "RU", "DE"})
        for (int side : {7, 8, 9, 10}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(side));
            WordSearchWorld w(side, language);
            w.Enter();
            for (const auto& row : w.ws().letters_)
                for (const auto& cell : row) {
                    const ProTextLabel& label = *cell->textComponent_;
                    const float s = label.fontSize / cell->node().ScreenRect().w;
                    if (!share) share = s, face = label.font;
                    EXPECT_NEAR(s, *share, 1e-3);
                    EXPECT_EQ(label.font, *face);
                }
        }
}
