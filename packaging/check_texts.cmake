# Fails unless texts.cmake refuses credits and recipes that the table of works does not match.
#   cmake -DWORK=DIR -P check_texts.cmake

cmake_minimum_required(VERSION 3.25)

file(READ ${CMAKE_CURRENT_LIST_DIR}/../content/CREDITS.txt credits)
set(unknown_work "${credits}\nMoon Sounds, by Someone Else\n    Crickets. Some Licence.\n")
# case | the credits | a recipe | what the refusal says
set(cases
    "an uncredited work in the table|Dosis, by Edgar Tolentino\n||does not credit"
    "a credited work not in the table|${unknown_work}||credits Moon Sounds, whose licence"
    "a recipe drawing on a set left out|${credits}|icon(\"cat\", 0, 0, 10, { set = \"fluent\" })|draws on Fluent Emoji")

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 credits_text)
  list(GET fields 2 recipe)
  list(GET fields 3 expected)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/content/CREDITS.txt "${credits_text}")
  file(WRITE ${WORK}/content/pictures/recipe.lua "${recipe}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORK} -DCOPYRIGHT=${WORK}/copyright
                          -DMETAINFO_IN=${CMAKE_CURRENT_LIST_DIR}/chimewood.metainfo.xml.in
                          -DMETAINFO=${WORK}/metainfo.xml -P ${CMAKE_CURRENT_LIST_DIR}/texts.cmake
                  RESULT_VARIABLE failed ERROR_VARIABLE said)
  string(REGEX REPLACE "[ \n]+" " " said "${said}")
  if(NOT failed OR NOT said MATCHES "${expected}")
    message(SEND_ERROR "${name} was not refused as expected: ${said}")
  endif()
endforeach()
