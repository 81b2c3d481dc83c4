// The months that tyx writes on Linux (oracle.hpp): `YEAR MONTH`; `today [MONTH] HOURS`, HOURS
// ahead of UTC; `sweep all|sample`, `MONTH YEAR` lines (years as typed), `--`, and those months.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "oracle.hpp"

namespace {

using namespace std::chrono;

int put(const std::string &text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? EXIT_SUCCESS
                                                                         : EXIT_FAILURE;
}

// The years from 1800 to 3000 and from 0 to 99, or a sample of them, which
// qemu and Wine start tyx for far more slowly: the first year of each of the
// fourteen kinds (the weekday of 1 January, leap or not), every one of which
// lays its months out differently, and the last.
int sweep(bool sample) {
  std::string pairs;
  std::string months;
  for (const int typed_from : {1800, 0}) {
    const int first = typed_from == 0 ? 1900 : 1800;
    const int last = typed_from == 0 ? 1999 : 3000;
    bool seen[14] = {};
    for (int full = first; full <= last; ++full) {
      const year y{full};
      const auto kind =
          weekday{sys_days{y / January / 1}}.c_encoding() * 2U + (y.is_leap() ? 1U : 0U);
      if (sample && seen[kind] && full != last) {
        continue;
      }
      seen[kind] = true;
      for (unsigned month = 1; month <= 12; ++month) {
        const int typed = typed_from == 0 ? full - 1900 : full;
        pairs += std::to_string(month) + ' ' + std::to_string(typed) + '\n';
        months += tyx_test::expected_month(full, month);
      }
    }
  }
  return put(pairs + "--\n" + months);
}

} // namespace

int main(int argc, char *argv[]) {
  const std::span<char *> words{argv, static_cast<std::size_t>(argc)};
  const auto number = [&](std::size_t at) {
    return static_cast<int>(std::strtol(words[at], nullptr, 10));
  };
  const std::string_view first = argc > 1 ? words[1] : "";
  if (argc == 3 && first == "sweep") {
    return sweep(std::string_view{words[2]} == "sample");
  }
  if ((argc == 3 || argc == 4) && first == "today") {
    const year_month_day today{floor<days>(system_clock::now() + hours{number(words.size() - 1)})};
    const unsigned month = argc == 4 ? static_cast<unsigned>(number(2)) : unsigned{today.month()};
    return put(tyx_test::expected_month(int{today.year()}, month));
  }
  if (argc == 3) {
    return put(tyx_test::expected_month(number(1), static_cast<unsigned>(number(2))));
  }
  static_cast<void>(std::fputs(
      "usage: tyx_oracle YEAR MONTH | today [MONTH] HOURS | sweep all|sample\n", stderr));
  return 2;
}
