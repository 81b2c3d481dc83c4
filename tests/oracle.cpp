// The expected months of the program's cases, from the standard library's
// calendar (oracle.hpp), as tyx writes them on Linux:
//   tyx_oracle YEAR MONTH        that month
//   tyx_oracle today [HOURS]     this month of this year, HOURS ahead of UTC
//   tyx_oracle today MONTH HOURS that month of this year
//   tyx_oracle sweep all|sample  a line `MONTH YEAR` for every month that tyx
//                                accepts (years as typed, 0 to 99 as well),
//                                or for a sample of years, then the months
//                                themselves, in that order, after a line `--`
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "oracle.hpp"

namespace {

using namespace std::chrono;

void put(const std::string &text) {
  static_cast<void>(std::fwrite(text.data(), 1, text.size(), stdout));
}

// The years from `first` to `last`, or a sample of them: the first year of
// each of the fourteen kinds (the weekday of 1 January, leap or not), every
// one of which lays its months out differently, and the last.
std::vector<int> years(int first, int last, bool sample) {
  std::vector<int> chosen;
  std::vector<bool> seen(14);
  for (int number = first; number <= last; ++number) {
    const year y{number};
    const auto kind =
        weekday{sys_days{y / January / 1}}.c_encoding() * 2U + (y.is_leap() ? 1U : 0U);
    if (!sample || !seen[kind] || number == last) {
      chosen.push_back(number);
      seen[kind] = true;
    }
  }
  return chosen;
}

int sweep(bool sample) {
  std::string pairs;
  std::string months;
  // The full years, then the two-digit ones.
  const struct {
    int first, last, typed;
  } spans[] = {{1800, 3000, 0}, {1900, 1999, 1900}};
  for (const auto &span : spans) {
    for (const int full : years(span.first, span.last, sample)) {
      for (unsigned month = 1; month <= 12; ++month) {
        pairs += std::to_string(month) + ' ' + std::to_string(full - span.typed) + '\n';
        months += tyx_test::expected_month(full, month);
      }
    }
  }
  put(pairs + "--\n" + months);
  return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char *argv[]) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (words.size() == 2 && words[0] == "sweep") {
    return sweep(words[1] == "sample");
  }
  if (!words.empty() && words[0] == "today" && words.size() <= 3) {
    const auto hours = words.size() == 1 ? 0 : std::atoi(argv[argc - 1]);
    const year_month_day today{floor<days>(system_clock::now() + std::chrono::hours{hours})};
    const auto month = words.size() == 3 ? unsigned(std::atoi(argv[2])) : unsigned{today.month()};
    put(tyx_test::expected_month(int{today.year()}, month));
    return EXIT_SUCCESS;
  }
  if (words.size() == 2) {
    put(tyx_test::expected_month(std::atoi(argv[1]), unsigned(std::atoi(argv[2]))));
    return EXIT_SUCCESS;
  }
  static_cast<void>(std::fputs("usage: tyx_oracle YEAR MONTH | today [MONTH] [HOURS] | "
                               "sweep all|sample\n",
                               stderr));
  return 2;
}
