# Run at every build (cmake -P): writes OUT, a source that names the version
# and the commit the program is built from, rewriting it only when either
# changed, so that a build of the same commit compiles nothing again.
#   -DSOURCE=<the clone> -DOUT=<file> -DVERSION=<version> [-DCOMMIT=<given>]
if(NOT COMMIT)
  execute_process(COMMAND git -C "${SOURCE}" rev-parse --short=12 HEAD
    OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT COMMIT)
    set(COMMIT "unknown")
  else()
    # Tracked files changed since that commit: the build is not quite it.
    execute_process(COMMAND git -C "${SOURCE}" status --porcelain --untracked-files=no
      OUTPUT_VARIABLE changed ERROR_QUIET)
    if(changed)
      string(APPEND COMMIT "-modified")
    endif()
  endif()
endif()
set(text "// Written by cmake/QuorvelCommit.cmake at each build.\n#include \"app/BuildInfo.h\"\n\n"
  "const char *const BuildInfo::version = \"${VERSION}\";\n"
  "const char *const BuildInfo::commit = \"${COMMIT}\";\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
