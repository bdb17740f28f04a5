# Turns the six sentence tables into string constants (run at build time by src/CMakeLists.txt).
# Each file is embedded verbatim as one raw string; the catalogue splits it into lines once.
set(out "// Generated from src/data/sentences by tools/embed_sentences.cmake. Do not edit.\n")
string(APPEND out "#include \"data/SentenceText.h\"\n\nnamespace sentence_text {\n")
foreach(lang it fr en)
  foreach(kind dares truths)
    file(READ ${SOURCE_DIR}/${lang}/${kind}.txt text)
    string(FIND "${text}" ")sentences\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${lang}/${kind}.txt holds the raw-string terminator )sentences\"")
    endif()
    string(APPEND out "extern const std::string_view ${lang}_${kind} = R\"sentences(${text})sentences\";\n")
  endforeach()
endforeach()
string(APPEND out "}  // namespace sentence_text\n")
file(WRITE ${OUTPUT}.tmp "${out}")
# Rewrite only on change, so an unchanged table does not rebuild the core library.
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
