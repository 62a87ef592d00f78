# The study tables: tableconv checks the text tables of learning/tables/ and
# writes them as EUC-JP C++ sources, which become part of qm_learning. A broken
# table rule fails the build with the record named.
set(QM_TABLE_DIR ${CMAKE_SOURCE_DIR}/learning/tables)
set(QM_TABLE_OUT ${CMAKE_BINARY_DIR}/generated/learning)
file(GLOB QM_TABLE_FILES CONFIGURE_DEPENDS ${QM_TABLE_DIR}/*.tsv)
qm_converted_sources(qm_learning study_tables "Checking and converting the study tables"
  CONVERTER tableconv
  ARGUMENTS ${QM_TABLE_DIR} ${QM_TABLE_OUT}
  INPUTS ${QM_TABLE_FILES}
  OUTPUT_DIR ${QM_TABLE_OUT}
  SOURCES
    ${QM_TABLE_OUT}/kanji_table.cpp
    ${QM_TABLE_OUT}/word_tables.cpp
    ${QM_TABLE_OUT}/word_reading_table.cpp
    ${QM_TABLE_OUT}/kana_tables.cpp
    ${QM_TABLE_OUT}/kana_table.cpp
    ${QM_TABLE_OUT}/kana_word_tables.cpp
    ${QM_TABLE_OUT}/starter_vocabulary_table.cpp
    ${QM_TABLE_OUT}/grammar_tables.cpp)
