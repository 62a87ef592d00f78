# The story tables: storyconv checks the script files of story/scripts/ against the map files of
# world/maps/ and writes them as one EUC-JP C++ source, which becomes part of qm_story. A broken
# rule fails the build with the file and line named.
set(QM_SCRIPT_DIR ${CMAKE_SOURCE_DIR}/story/scripts)
set(QM_STORY_OUT ${CMAKE_BINARY_DIR}/generated/story)
file(GLOB QM_SCRIPT_FILES CONFIGURE_DEPENDS ${QM_SCRIPT_DIR}/*.txt)
qm_converted_sources(qm_story story_tables "Checking and converting the story scripts"
  CONVERTER storyconv
  ARGUMENTS ${QM_MAP_DIR} ${QM_SCRIPT_DIR} ${QM_STORY_OUT}/story_tables_data.cpp
  INPUTS ${QM_SCRIPT_FILES} ${QM_MAP_FILES}
  OUTPUT_DIR ${QM_STORY_OUT}
  SOURCES ${QM_STORY_OUT}/story_tables_data.cpp)
