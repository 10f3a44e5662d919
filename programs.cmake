# The programs of the tutorial, read by the terminal build and the web build alike.
# A new lesson joins both by its entry here.

# The main menu.
set(ZEB_MENU "zeb|ZEB.EXE|A")

# The lessons: name|file|drive. Content and main() live in lessons/<name>/.
set(ZEB_LESSONS
  "noun|NOUN.EXE|A"
  "pronoun|PRONOUN.EXE|A"
  "adjective|ADJECTIVE.EXE|A"
  "verb|VERB.EXE|A"
  "adverb|ADVERB.EXE|B"
  "preposition|PREPOSIT.EXE|B"
  "conjunction|CONJUNCT.EXE|B"
  "interjection|INTERJEC.EXE|B")

# Splits one entry into <prefix>_NAME, _FILE and _DRIVE.
macro(zeb_program_fields prefix entry)
  string(REPLACE "|" ";" _zeb_fields "${entry}")
  list(GET _zeb_fields 0 ${prefix}_NAME)
  list(GET _zeb_fields 1 ${prefix}_FILE)
  list(GET _zeb_fields 2 ${prefix}_DRIVE)
endmacro()
