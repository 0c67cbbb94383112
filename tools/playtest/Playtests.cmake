# add_playtest(NAME SCENARIO [options...])
function(add_playtest name)
    add_test(NAME playtest.${name} COMMAND playtest ${ARGN})
    set_tests_properties(playtest.${name} PROPERTIES LABELS playtest)
endfunction()

function(add_same_seed_test scenario)
    add_test(NAME playtest.${scenario}.same-seed COMMAND ${CMAKE_COMMAND}
        -DPLAYTEST=$<TARGET_FILE:playtest> -DSCENARIO=${scenario} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/SameSeed.cmake)
    set_tests_properties(playtest.${scenario}.same-seed PROPERTIES LABELS playtest)
endfunction()

set(shots ${PROJECT_BINARY_DIR}/shots)

add_playtest(sandbox sandbox --shots ${shots}/sandbox)
add_same_seed_test(sandbox)
add_playtest(start start --shots ${shots}/start)
add_playtest(start-online start-online)
add_playtest(menus menus)
add_playtest(stock stock --shots ${shots}/stock)
add_same_seed_test(stock)
add_playtest(stock-desk stock-desk)
add_playtest(aisles aisles)
add_playtest(fidget fidget)
