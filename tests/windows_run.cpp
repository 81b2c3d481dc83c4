// Runs the command line that follows its own name, as Windows hands it on,
// with the same standard handles, and ends as that program did, but that a
// parent outside Windows sees only the low 8 bits of an exit code: -1, which
// it would see as 255, stays -1, and any other code above 254 becomes 254
// after a line on standard error that gives it whole.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

int wmain() {
  // The command line past this program's own name, quoted or not.
  wchar_t *line = GetCommandLineW();
  const wchar_t end = *line == L'"' ? L'"' : L' ';
  for (line += *line == L'"' ? 1 : 0; *line != L'\0' && *line != end; ++line) {
  }
  for (line += *line == L'"' ? 1 : 0; *line == L' ' || *line == L'\t'; ++line) {
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  DWORD code = 0;
  // Wine with its address layout at random (where setarch -R is refused) now
  // and then cannot map a child's fixed addresses, and reports an internal
  // error before the child runs: it is started again.
  BOOL created = FALSE;
  for (int attempt = 0; attempt < 3 && created == 0; ++attempt) {
    created = CreateProcessW(nullptr, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                             &process);
    if (created == 0 && GetLastError() != ERROR_INTERNAL_ERROR) {
      break;
    }
  }
  if (created == 0 || WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      GetExitCodeProcess(process.hProcess, &code) == 0) {
    static_cast<void>(std::fprintf(stderr, "windows_run: error %lu\n", GetLastError()));
    return 125;
  }
  if (code > 254 && code != static_cast<DWORD>(-1)) {
    static_cast<void>(std::fprintf(stderr, "windows_run: exit code %lu\n", code));
    return 254;
  }
  return static_cast<int>(code);
}
