# Writes the module definition file DEF for the DLL made of OBJECTS, with ordinals in the byte order of the names.
# The linker's own numbering would not do: it sorts the names with their stdcall suffixes.
execute_process(COMMAND ${NM} --defined-only --extern-only ${OBJECTS} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL " T _vrks[A-Za-z0-9_]+@[0-9]+" exports "${symbols}")
list(TRANSFORM exports REPLACE " T _(.*)@" "\\1 ") # A blank sorts before every character of a name.
list(SORT exports)
list(TRANSFORM exports REPLACE " " "@")

set(text "LIBRARY vrks.dll\nEXPORTS\n")
set(ordinal 0)
foreach(export IN LISTS exports)
  math(EXPR ordinal "${ordinal} + 1")
  string(APPEND text "${export} @${ordinal}\n")
endforeach()
file(WRITE ${DEF} "${text}")
