#include "print_month.hpp"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "oracle.hpp"

namespace {

std::string formatted(std::uint32_t year, std::uint32_t month) {
  tyx::month_text text{};
  const std::size_t length = tyx::format_month(year, month, text);
  return {text.data(), length};
}

// Every month of every year the printer supports, against a layout built from
// std::chrono; this covers the accepted years 1800 to 3000 many times over.
TEST(FormatMonth, AgreesWithChronoForEveryMonthOfYears1To9999) {
  for (std::uint32_t year = 1; year <= 9999; ++year) {
    for (std::uint32_t month = 1; month <= 12; ++month) {
      ASSERT_EQ(formatted(year, month), tyx_test::expected_month(static_cast<int>(year), month))
          << year << '-' << month;
      const std::chrono::year_month_day_last last{
          std::chrono::year{static_cast<int>(year)},
          std::chrono::month_day_last{std::chrono::month{month}}};
      ASSERT_EQ(tyx::month_length(year, month), unsigned{last.day()});
    }
  }
}

// However the stream buffers, a failed write is found when the output ends.
TEST(FinishOutput, ReportsAWriteThatFailedBeforeOrAtTheFlush) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows has no /dev/full";
#endif
  for (const int buffering : {_IOFBF, _IOLBF, _IONBF}) {
    std::FILE *full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(std::setvbuf(full, nullptr, buffering, BUFSIZ), 0);
    tyx::print_month(full, 1800, 1);
    EXPECT_EQ(tyx::finish_output(full), ENOSPC) << buffering;
    // Whatever errno says by then, the failure stands.
    errno = 0;
    EXPECT_EQ(tyx::finish_output(full), EIO) << buffering;
    static_cast<void>(std::fclose(full));
  }
  std::FILE *file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  tyx::print_month(file, 1800, 1);
  EXPECT_EQ(tyx::finish_output(file), 0);
  static_cast<void>(std::fclose(file));
}

} // namespace
