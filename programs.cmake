# The programs of the tutorial, read by the terminal build and the web build alike.
# A new lesson joins both by its entry here.

# The main menu.
set(ZEB_MENU "zeb|ZEB.EXE|A")

# The lessons: name|file|drive. Content and main() live in lessons/<name>/.
set(ZEB_LESSONS
  "noun|NOUN.EXE|A"
  "pronoun|PRONOUN.EXE|A"
  "adjective|ADJECTIVE.EXE|A")

# The second chapter: name|file|drive|title. A lesson whose folder holds its main()
# is built as a lesson; until then the stand-in runs in its place.
set(ZEB_CHAPTER_2
  "verb|VERB.EXE|A|Verb"
  "adverb|ADVERB.EXE|B|Adverb"
  "preposition|PREPOSIT.EXE|B|Preposition"
  "conjunction|CONJUNCT.EXE|B|Conjunction"
  "interjection|INTERJEC.EXE|B|Interjection")

# Splits one entry into <prefix>_NAME, _FILE, _DRIVE and _TITLE.
macro(zeb_program_fields prefix entry)
  string(REPLACE "|" ";" _zeb_fields "${entry}")
  list(GET _zeb_fields 0 ${prefix}_NAME)
  list(GET _zeb_fields 1 ${prefix}_FILE)
  list(GET _zeb_fields 2 ${prefix}_DRIVE)
  list(LENGTH _zeb_fields _zeb_count)
  if(_zeb_count GREATER 3)
    list(GET _zeb_fields 3 ${prefix}_TITLE)
  else()
    set(${prefix}_TITLE "")
  endif()
endmacro()

set(ZEB_STANDINS)
foreach(entry ${ZEB_CHAPTER_2})
  zeb_program_fields(C "${entry}")
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/lessons/${C_NAME}/main.cpp)
    list(APPEND ZEB_LESSONS "${C_NAME}|${C_FILE}|${C_DRIVE}")
  else()
    list(APPEND ZEB_STANDINS "${entry}")
  endif()
endforeach()
