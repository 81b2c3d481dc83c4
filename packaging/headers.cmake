# What a program's headers, read with binutils, must show:
#   cmake -DTOOL=readelf|objdump -DPROGRAM=FILE [-DALLOWED=REGEX] [-DSTATIC=ON]
#         [-DPROTECTIONS=pie|fixed-address] [-DCODE=LIST -DOBJDUMP=TOOL] -P headers.cmake
# ALLOWED: the shared libraries (DLLs) that it may need, those that every system of its kind has;
# a STATIC program needs none and names no interpreter. PROTECTIONS: those that the system's
# loader applies, on ELF a position-independent program (DYN) or one at a fixed address (EXEC,
# which has nothing to bind after its start), relocations read-only (RELRO) and bound at start
# (BIND_NOW), a stack that does not execute; on Windows, ASLR with high entropy and DEP, and not
# one endbr64, since Windows enforces no indirect-branch tracking. CODE: those of its code, which
# its symbols show: a function of tyx's own (main, or one of namespace tyx) that checks a stack
# canary (stack-protector) or calls a fortified function (fortify); and its notes: x86's IBT and
# SHSTK (cet), AArch64's BTI (bti).
if(TOOL MATCHES "objdump")
  execute_process(COMMAND ${TOOL} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
  execute_process(COMMAND ${TOOL} -d ${PROGRAM} OUTPUT_VARIABLE code)
  set(entry "DLL Name: ")
  set(expected HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT)
  list(TRANSFORM expected REPLACE ".+" "\n[ \t]+\\0\n" OUTPUT_VARIABLE patterns)
else()
  execute_process(COMMAND ${TOOL} --wide --file-header --program-headers --dynamic --notes ${PROGRAM}
    OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
  set(entry "Shared library: ")
  set(expected "position-independent (DYN)" RELRO BIND_NOW "stack not executable")
  set(patterns "Type: +DYN" "GNU_RELRO" "\\(FLAGS\\) +BIND_NOW" "GNU_STACK[^\n]* RW +0x")
  if(PROTECTIONS STREQUAL "fixed-address")
    set(expected "fixed address (EXEC)" RELRO "stack not executable")
    set(patterns "Type: +EXEC" "GNU_RELRO" "GNU_STACK[^\n]* RW +0x")
  endif()
endif()
if(failed)
  message(FATAL_ERROR "${TOOL} cannot read ${PROGRAM}")
endif()
# readelf brackets each name, and a bracket would keep CMake from splitting the list.
string(REPLACE "[" "" headers "${headers}")
string(REGEX MATCHALL "${entry}[A-Za-z0-9_.+-]+" needed "${headers}")
list(TRANSFORM needed REPLACE "^${entry}" "")
set(faults "")
if(STATIC)
  if(needed OR headers MATCHES "program interpreter")
    list(APPEND faults "no shared library and no interpreter")
  endif()
elseif(DEFINED ALLOWED)
  set(others ${needed})
  list(FILTER others EXCLUDE REGEX "^(${ALLOWED})$")
  if(NOT needed OR others)
    list(APPEND faults "only libraries that every system has, not ${others}")
  endif()
endif()
foreach(property pattern IN ZIP_LISTS expected patterns)
  if(PROTECTIONS AND NOT headers MATCHES "${pattern}")
    list(APPEND faults "${property}")
  endif()
endforeach()
if(CODE)
  execute_process(COMMAND ${OBJDUMP} -d ${PROGRAM} COMMAND grep -E "^[0-9a-f]+ <|_chk"
    OUTPUT_VARIABLE calls)
  string(REGEX MATCHALL "[^\n]+" calls "${calls}")
  foreach(call IN LISTS calls)
    if(call MATCHES "^[0-9a-f]+ <(.*)>:$")
      string(REGEX MATCH "^(main|_ZN3tyx.*)$" own "${CMAKE_MATCH_1}")
    elseif(own AND call MATCHES "[<.]_*stack_chk_fail") # a call, or POWER's stub for it
      set(shown_stack-protector ON)
    elseif(own AND call MATCHES "[<.]_*[a-z]+_chk[@>+]") # not the canary, __stack_chk_guard
      set(shown_fortify ON)
    endif()
  endforeach()
  string(REGEX MATCH "x86 feature: [^\n]*IBT, SHSTK" shown_cet "${headers}")
  string(REGEX MATCH "AArch64 feature: [^\n]*BTI" shown_bti "${headers}")
  string(REPLACE "," ";" CODE "${CODE}")
  foreach(property IN LISTS CODE)
    if(NOT shown_${property})
      list(APPEND faults ${property})
    endif()
  endforeach()
endif()
if(PROTECTIONS AND code MATCHES "endbr64")
  list(APPEND faults "no endbr64 instruction")
endif()
list(JOIN needed ", " needed)
message("${PROGRAM} needs: ${needed}")
if(faults) # on a line of its own, as CMake's errors are folded
  list(JOIN faults ", " faults)
  message("${PROGRAM} lacks: ${faults}")
  message(FATAL_ERROR "${PROGRAM} is not as it must be")
endif()
