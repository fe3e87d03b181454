// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: reading by our grammar, exact rounding when writing, and the decimal-degree text.
#include "category/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "text/failure.h"

namespace {

// The message of the failure a reader raises, or "no failure".
template <typename Read>
std::string failureOf(Read read) {
  try {
    read();
  } catch (const Failure& failure) {
    return failure.message();
  }
  return "no failure";
}

std::string numberFailure(const std::string& text) { return "'" + text + "' ist kein g\xFCltiger Gleitkommawert"; }

std::string wholeNumberFailure(const std::string& text) { return "'" + text + "' ist kein g\xFCltiger Integerwert"; }

// The seconds and minutes the coordinate panels derive from a decimal value: truncated whole
// parts, rounded to double where the conversions round.
double minutesOf(long double degrees, long double wholeDegrees) {
  return static_cast<double>((degrees - wholeDegrees) * 60);
}
double secondsOf(double minutes) {
  return static_cast<double>((minutes - std::trunc(static_cast<long double>(minutes))) * 60);
}

}  // namespace

TEST(NumberTextRead, AcceptsTheGrammarAndGivesTheNearestExtendedValue) {
  const struct {
    const char* text;
    long double value;
  } cases[] = {
      {"1", 1.0L},
      {"  42  ", 42.0L},
      {"+1.5", 1.5L},
      {"-2.5e3", -2500.0L},
      {"5.", 5.0L},
      {".5", 0.5L},
      {".", 0.0L},
      {"-.", -0.0L},
      {".e5", 0.0L},
      {"1E2", 100.0L},
      {"1e+2", 100.0L},
      {"25e-2", 0.25L},
      {"007.50", 7.5L},
      {"1e0000000000000000000000000002", 100.0L},
      {"0e99999999999999999999", 0.0L},
      {"1e-5000", 0.0L},  // below the smallest subnormal: the nearest value is zero
      // The nearest 80-bit value, not the nearest double widened.
      {"0.1", 0.1L},
      {"52.52014", 52.52014L},
      {"0.1000000000000000000013552527156068805425093160010874271392822265625", 0.1L},
      {"1.18973149535723176502e4932", std::numeric_limits<long double>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const long double value = readNumber(c.text);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
  }
  EXPECT_NE(readNumber("0.1"), static_cast<long double>(0.1));
}

TEST(NumberTextRead, RefusesAnythingElseQuotingTheWholeText) {
  const char* const texts[] = {"",    " ",    "+",       "-",      "1.2.3",  "1,5", "1e",   "1e+",   "e5",  ".e",
                               "1 2", "1 e5", "- 1",     "--1",    "+-1",    "abc", "1a",   "0x10",  "inf", "nan",
                               "\t1", "1\t",  "1e99999", "1e5000", "2e4932", "1d5", "1.5.", "1e2.5", "\xE4"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(failureOf([&] { readNumber(text); }), numberFailure(text));
  }
  // The text is quoted as it was given, blanks included.
  EXPECT_EQ(failureOf([] { readNumber(" 1,5 "); }), numberFailure(" 1,5 "));
}

TEST(NumberTextRead, StopsAtAnEmbeddedNul) {
  const std::string text(
      "1\0"
      "5",
      3);
  EXPECT_EQ(failureOf([&] { readNumber(text); }), numberFailure(text));
}

TEST(NumberTextReadWhole, AcceptsThe32BitRangeWithBlanksBefore) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"   42", 42},
      {"+7", 7},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"00000000000000000000000013", 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readWholeNumber(c.text), c.value);
  }
}

TEST(NumberTextReadWhole, RefusesAnythingElseQuotingTheText) {
  const char* const texts[] = {"",    " ",   "+",          "-",           "42 ",
                               "4 2", "4.0", "1e3",        "0x1",         "- 1",
                               "--1", "\t1", "2147483648", "-2147483649", "99999999999999999999999"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(failureOf([&] { readWholeNumber(text); }), wholeNumberFailure(text));
  }
}

TEST(NumberTextWriteWhole, WritesPlainDigits) {
  EXPECT_EQ(writeWholeNumber(0), "0");
  EXPECT_EQ(writeWholeNumber(42), "42");
  EXPECT_EQ(writeWholeNumber(-42), "-42");
  EXPECT_EQ(writeWholeNumber(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(writeWholeNumber(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(NumberTextWriteFixed, RoundsHalfAwayFromZeroOnTheExactBinaryValue) {
  const struct {
    long double value;
    int decimals;
    const char* text;
  } cases[] = {
      {12.5L, 2, "12.50"},
      {123.456789L, 4, "123.4568"},
      // Exact ties go away from zero, where ties-to-even would give 0.12 and 2.
      {0.125L, 2, "0.13"},
      {0.375L, 2, "0.38"},
      {2.5L, 0, "3"},
      {0.5L, 0, "1"},
      {-0.125L, 2, "-0.13"},
      // Just below a tie stays below, though a short rounded conversion would show ...5000.
      {0.285, 2, "0.28"},
      {0.285L, 2, "0.28"},
      {2.675, 2, "2.67"},
      {std::nextafter(0.125L, 0.0L), 2, "0.12"},
      {std::nextafter(0.125L, 1.0L), 2, "0.13"},
      // Carries run through the mark and add a digit.
      {9.999L, 2, "10.00"},
      {0.99999L, 4, "1.0000"},
      {0.0L, 2, "0.00"},
      {0.0L, 4, "0.0000"},
      {-0.0L, 2, "0.00"},
      {-0.001L, 2, "0.00"},
      {0.004L, 2, "0.00"},
      {0.005L, 2, "0.00"},
      {0.005, 2, "0.01"},
      {1e-4000L, 2, "0.00"},
      {std::numeric_limits<long double>::denorm_min(), 4, "0.0000"},
      {1e20L, 2, "100000000000000000000.00"},
      {5.0L, -1, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(writeFixed(c.value, c.decimals), c.text);
  }
}

TEST(NumberTextWriteFixed, WritesTheLargestValueInFull) {
  const std::string text = writeFixed(std::numeric_limits<long double>::max(), 2);
  EXPECT_EQ(text.size(), 4933u + 3u);
  EXPECT_EQ(text.substr(0, 21), "118973149535723176502");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(DezimalgradText, RoundsTo15DigitsThenCutsAfterTheFifthDecimal) {
  const struct {
    long double degrees;
    const char* text;
  } cases[] = {
      {52 + (12.5L / 60 + 31) / 60, "52.52013"},
      {13 + (30.0L / 60 + 24) / 60, "13.40833"},
      {13.5L, "13.5"},
      {13.0L, "13"},
      {0.0L, "0"},
      {0.3L / 3600, "0.00008"},
      {1.0L / 3, "0.33333"},
      {0.1L, "0.1"},
      {0.1, "0.1"},
      {52.52014L, "52.52014"},
      // The rounding to 15 digits comes before the cut.
      {14 - 3e-14L, "14"},
      {14 - 6e-14L, "13.99999"},
      {std::nextafter(1.0L, 0.0L), "1"},
      // Ties at the 16th digit go away from zero, decided on the exact value.
      {123456789012344.5L, "123456789012345"},
      {std::nextafter(123456789012344.5L, 0.0L), "123456789012344"},
      {1234567890123.125L, "1234567890123.13"},
      {1e20L, "100000000000000000000"},
      // Nonzero digits remain after the mark, so the cut leaves five zeros.
      {0.000001L, "0.00000"},
      {std::numeric_limits<long double>::denorm_min(), "0.00000"},
      {-13.5L, "-13.5"},
      {-0.0L, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DezimalgradText(c.degrees), c.text);
  }
}

TEST(DezimalgradText, WritesHugeValuesWithoutAnExponent) {
  const std::string text = DezimalgradText(std::numeric_limits<long double>::max());
  EXPECT_EQ(text.size(), 4933u);
  EXPECT_EQ(text.substr(0, 16), "1189731495357230");
  EXPECT_EQ(text.find_first_not_of('0', 15), std::string::npos);
}

TEST(DezimalgradText, NamesValuesThatAreNoNumbers) {
  EXPECT_EQ(DezimalgradText(std::numeric_limits<long double>::infinity()), "INF");
  EXPECT_EQ(DezimalgradText(-std::numeric_limits<long double>::infinity()), "-INF");
  EXPECT_EQ(DezimalgradText(std::numeric_limits<long double>::quiet_NaN()), "NAN");
  EXPECT_EQ(writeFixed(std::numeric_limits<long double>::quiet_NaN(), 2), "NAN");
}

// The texts the notation switching shows, from the number texts and the arithmetic it uses.
TEST(NumberTextConversions, GiveTheTextsOfTheCoordinatePanels) {
  // Decimal 52.52014 to seconds and decimal minutes.
  const double minutes = minutesOf(readNumber("52.52014"), readWholeNumber("52"));
  EXPECT_EQ(writeWholeNumber(static_cast<std::int64_t>(minutes)), "31");
  EXPECT_EQ(writeFixed(secondsOf(minutes), 2), "12.50");
  EXPECT_EQ(writeFixed(minutes, 4), "31.2084");
  EXPECT_EQ(DezimalgradText(readNumber("52") + readNumber("31.2084") / 60), "52.52014");

  // 13.7: the minutes rounded to double are exactly 42.
  const double minutes137 = minutesOf(readNumber("13.7"), readWholeNumber("13"));
  EXPECT_EQ(minutes137, 42.0);
  EXPECT_EQ(writeFixed(secondsOf(minutes137), 2), "0.00");
  EXPECT_EQ(writeFixed(minutes137, 4), "42.0000");

  // DMS 52 31 12.5 to decimal is cut, and back gives 12.47 seconds.
  EXPECT_EQ(DezimalgradText(readNumber("52") + (readNumber("12.5") / 60 + readNumber("31")) / 60), "52.52013");
  EXPECT_EQ(writeFixed(secondsOf(minutesOf(readNumber("52.52013"), 52)), 2), "12.47");

  // DMS to DM and DM to DMS.
  EXPECT_EQ(writeFixed(static_cast<double>(readNumber("31") + readNumber("12.5") / 60), 4), "31.2083");
  EXPECT_EQ(writeFixed(static_cast<double>(readNumber("59") + readNumber("59.99") / 60), 4), "59.9998");
  EXPECT_EQ(writeFixed(secondsOf(static_cast<double>(readNumber("31.2084"))), 2), "12.50");
  EXPECT_EQ(writeFixed(secondsOf(static_cast<double>(readNumber("59.9999"))), 2), "59.99");
  EXPECT_EQ(DezimalgradText(readNumber("13") + readNumber("30.0000") / 60), "13.5");
}

// Under a German locale the C library writes "," as decimal mark; our texts must not notice.
class NumberTextUnderGermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(NumberTextUnderGermanLocale, KeepsThePointAsDecimalMark) {
  EXPECT_EQ(readNumber("1.5"), 1.5L);
  EXPECT_EQ(readNumber("1e3"), 1000.0L);
  EXPECT_EQ(failureOf([] { readNumber("1,5"); }), numberFailure("1,5"));
  EXPECT_EQ(writeFixed(12.5L, 2), "12.50");
  EXPECT_EQ(writeFixed(0.125L, 2), "0.13");
  EXPECT_EQ(DezimalgradText(52 + (12.5L / 60 + 31) / 60), "52.52013");
  EXPECT_EQ(DezimalgradText(13.5L), "13.5");
}
