# The study tables: tableconv checks the text tables of learning/tables/ and
# writes them as EUC-JP C++ sources, which become part of qm_learning. A broken
# table rule fails the build with the record named.
set(QM_TABLE_DIR ${CMAKE_SOURCE_DIR}/learning/tables)
set(QM_TABLE_OUT ${CMAKE_BINARY_DIR}/generated/learning)
file(GLOB QM_TABLE_FILES CONFIGURE_DEPENDS ${QM_TABLE_DIR}/*.tsv)
set(QM_TABLE_SOURCES
  ${QM_TABLE_OUT}/kanji_table.cpp
  ${QM_TABLE_OUT}/word_tables.cpp
  ${QM_TABLE_OUT}/word_reading_table.cpp
  ${QM_TABLE_OUT}/kana_tables.cpp
  ${QM_TABLE_OUT}/kana_table.cpp
  ${QM_TABLE_OUT}/kana_word_tables.cpp
  ${QM_TABLE_OUT}/starter_vocabulary_table.cpp
  ${QM_TABLE_OUT}/grammar_tables.cpp)
# tableconv leaves a source it would write unchanged untouched, so only the
# sources whose tables changed are compiled again; the stamp marks the run.
set(QM_TABLE_STAMP ${QM_TABLE_OUT}/tables.stamp)
add_custom_command(
  OUTPUT ${QM_TABLE_STAMP}
  BYPRODUCTS ${QM_TABLE_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_TABLE_OUT}
  COMMAND tableconv ${QM_TABLE_DIR} ${QM_TABLE_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${QM_TABLE_STAMP}
  DEPENDS tableconv ${QM_TABLE_FILES}
  COMMENT "Checking and converting the study tables"
  VERBATIM)
add_custom_target(study_tables DEPENDS ${QM_TABLE_STAMP})
add_dependencies(qm_learning study_tables)
target_sources(qm_learning PRIVATE ${QM_TABLE_SOURCES})
# Generated data: large initialisers, so no optimisation work is worth it.
set_source_files_properties(${QM_TABLE_SOURCES} PROPERTIES GENERATED TRUE COMPILE_OPTIONS "-O0;-g0")
