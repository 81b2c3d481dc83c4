// Runs the command line after its own name with the same standard handles, and
// ends as that program did, for a parent outside Windows, which sees the low
// 8 bits of an exit code: -1 stays -1 (255 there), and any other code above
// 254 becomes 254, given whole on standard error.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

int wmain() {
  wchar_t *line = GetCommandLineW(); // past this program's own name, quoted or not
  const wchar_t end = *line == L'"' ? L'"' : L' ';
  for (line += *line == L'"' ? 1 : 0; *line != L'\0' && *line != end; ++line) {
  }
  for (line += *line == L'"' ? 1 : 0; *line == L' ' || *line == L'\t'; ++line) {
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // Wine with its address layout at random (where setarch -R is refused) now
  // and then cannot map a child's fixed addresses: it is started again.
  BOOL created = FALSE;
  for (int attempt = 0; attempt < 3 && created == 0; ++attempt) {
    created = CreateProcessW(nullptr, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                             &process);
  }
  DWORD code = 0;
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
