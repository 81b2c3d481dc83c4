cmake_minimum_required(VERSION 3.25)
# Which packages of a Debian release, other than tyx, ship one of tyx's files, by the release's
# Contents indices of the main component on a mirror (ARCH's and those of all architectures):
#   cmake -DMIRROR=URL -DRELEASE=CODENAME -DARCH=ARCH -DFILES=PATH;... -P owners.cmake
# PATH as the indices write it, without the leading slash. It fails naming each such file and
# package, or where an index cannot be had.
list(TRANSFORM FILES REPLACE "[.+]" "\\\\\\0" OUTPUT_VARIABLE patterns)
list(JOIN patterns "|" patterns)
set(owners "")
foreach(index Contents-${ARCH}.gz Contents-all.gz)
  set(local ${CMAKE_CURRENT_BINARY_DIR}/${RELEASE}-${index})
  file(DOWNLOAD ${MIRROR}/dists/${RELEASE}/main/${index} ${local} STATUS status)
  list(GET status 0 failed)
  if(failed)
    message(FATAL_ERROR "${RELEASE}: ${index} cannot be had: ${status}")
  endif()
  # grep's status is 1 when nothing matches: read the lines, not the status.
  execute_process(COMMAND gzip -dc ${local} COMMAND grep -E "^(${patterns})[ \t]"
    OUTPUT_VARIABLE lines RESULTS_VARIABLE statuses)
  list(GET statuses 0 failed)
  if(failed)
    message(FATAL_ERROR "${RELEASE}: ${index} cannot be read")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${lines}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^ \t]+[ \t]+" "" packages "${line}")
    string(REPLACE "," ";" packages "${packages}")
    list(FILTER packages EXCLUDE REGEX "/tyx$")
    if(packages)
      list(APPEND owners "${line}")
    endif()
  endforeach()
  file(REMOVE ${local})
endforeach()
if(owners)
  list(JOIN owners "\n  " owners)
  message(FATAL_ERROR "${RELEASE} has tyx's files in other packages:\n  ${owners}")
endif()
message("${RELEASE}: none of tyx's ${ARCH} files is another package's")
