# Fails the build when the number of mutable statics in game/ rises above the limit below:
# new state belongs in the record of its lifetime (game/core/GameSetting.h), not in another static.
# Counted per line: a declaration with `static` that is neither const nor constexpr and declares a
# variable (an `=`, `{` or `;` before any parenthesis). Lower the limit when the count falls.
# Run as a script: cmake -DROOT=<checkout> -P ...
set(limit 419)
set(count 0)
set(where "")
file(GLOB_RECURSE files "${ROOT}/game/*.h" "${ROOT}/game/*.cpp")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "(^|[^_A-Za-z0-9])static[ \t]")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(REGEX MATCH "^[^=({;]*" head "${line}")
    if(line MATCHES "^//" OR head MATCHES "(^|[^_A-Za-z0-9])(constexpr|const)([^_A-Za-z0-9]|$)"
       OR head MATCHES "static inline (RemoteSwitches|SessionState|LevelParams|LevelRun) ")
      continue()
    endif()
    if(line MATCHES "^[^(]*static[ \t][^(]*[;={]")
      math(EXPR count "${count} + 1")
      file(RELATIVE_PATH rel "${ROOT}" "${file}")
      string(APPEND where "\n  ${rel}: ${line}")
    endif()
  endforeach()
endforeach()
if(count GREATER limit)
  message(FATAL_ERROR "mutable statics rose to ${count} (limit ${limit}):${where}")
endif()
if(LIST)
  message("${count} mutable statics:${where}")
endif()
