# The include check on small trees of its own: a listed upward include passes, a new one fails, a
# listed one that is gone fails, and so does a game folder missing from the layer order.
# Run as a script: cmake -DCHECK=<IncludeBoundaries.cmake> -DWORK=<scratch folder> -P ...
function(run_case name expect_ok expect_text upward_list)
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}/cmake")
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 4 ${last} 2)
    math(EXPR j "${i} + 1")
    file(WRITE "${root}/${ARGV${i}}" "${ARGV${j}}")
  endforeach()
  file(WRITE "${root}/cmake/UpwardIncludes.txt" "# header\n${upward_list}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(expect_ok AND NOT rc EQUAL 0)
    message(SEND_ERROR "${name}: refused:\n${out}")
  elseif(NOT expect_ok AND rc EQUAL 0)
    message(SEND_ERROR "${name}: passed")
  elseif(NOT expect_ok AND NOT out MATCHES "${expect_text}")
    message(SEND_ERROR "${name}: no \"${expect_text}\" in:\n${out}")
  endif()
endfunction()

set(up "#include \"game/data/B.h\"\n")
set(down "#include \"game/core/A.h\"\n")
run_case(downward_and_root TRUE "" "" game/core/A.h "" game/data/B.h "${down}" game/Whole.cpp "${up}")
run_case(new_upward FALSE "game/core/A.h -> game/data/B.h" "" game/core/A.h "${up}" game/data/B.h "")
run_case(listed_upward TRUE "" "game/core/A.h -> game/data/B.h\n" game/core/A.h "${up}" game/data/B.h "")
run_case(listed_but_gone FALSE "delete them" "game/core/A.h -> game/data/B.h\n" game/core/A.h ""
         game/data/B.h "")
run_case(unplaced_folder FALSE "game/newfolder has no place" "" game/newfolder/C.h "${down}" game/core/A.h "")
