# The story tables: storyconv checks the script files of story/scripts/ against the map files of
# world/maps/ and writes them as one EUC-JP C++ source, which becomes part of qm_story. A broken
# rule fails the build with the file and line named.
set(QM_SCRIPT_DIR ${CMAKE_SOURCE_DIR}/story/scripts)
set(QM_STORY_OUT ${CMAKE_BINARY_DIR}/generated/story)
file(GLOB QM_SCRIPT_FILES CONFIGURE_DEPENDS ${QM_SCRIPT_DIR}/*.txt)
set(QM_STORY_TABLE ${QM_STORY_OUT}/story_tables_data.cpp)
# storyconv leaves an unchanged source untouched, so the tables compile again only when a script
# changed; the stamp marks the run.
set(QM_STORY_STAMP ${QM_STORY_OUT}/story_tables.stamp)
add_custom_command(
  OUTPUT ${QM_STORY_STAMP}
  BYPRODUCTS ${QM_STORY_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_STORY_OUT}
  COMMAND storyconv ${QM_MAP_DIR} ${QM_SCRIPT_DIR} ${QM_STORY_TABLE}
  COMMAND ${CMAKE_COMMAND} -E touch ${QM_STORY_STAMP}
  DEPENDS storyconv ${QM_SCRIPT_FILES} ${QM_MAP_FILES}
  COMMENT "Checking and converting the story scripts"
  VERBATIM)
add_custom_target(story_tables DEPENDS ${QM_STORY_STAMP})
add_dependencies(qm_story story_tables)
target_sources(qm_story PRIVATE ${QM_STORY_TABLE})
set_source_files_properties(${QM_STORY_TABLE} PROPERTIES GENERATED TRUE COMPILE_OPTIONS "-O0;-g0")
