# The game's text tables (tab-separated files, one column per language) become string constants
# of one generated source, TEXT_TABLE_SOURCES: the program carries its texts and reads no file.
# Editing a table re-runs the configuration, which rewrites the source only when it changed.
set(TEXT_TABLES "kTextsTsv=src/content/texts.tsv" "kNicknamesTsv=src/match/nicknames.tsv")
set(text_tables_body "// Made by the build from the text tables named below: edit those files.\n")
foreach(entry ${TEXT_TABLES})
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 symbol)
  list(GET entry 1 path)
  file(READ ${CMAKE_SOURCE_DIR}/${path} text)
  string(APPEND text_tables_body "// ${path}\nextern const char ${symbol}[];\n"
                                 "const char ${symbol}[] = R\"tsv(${text})tsv\";\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${path})
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/text_tables.cpp.new "${text_tables_body}")
configure_file(${CMAKE_BINARY_DIR}/text_tables.cpp.new ${CMAKE_BINARY_DIR}/text_tables.cpp COPYONLY)
set(TEXT_TABLE_SOURCES ${CMAKE_BINARY_DIR}/text_tables.cpp)
