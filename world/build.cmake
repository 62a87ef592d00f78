# The world table: mapconv checks the map files of world/maps/ (the tile legend and one file
# per map) and writes them as one C++ source, which becomes part of qm_world. A broken rule
# fails the build with the file and line named.
set(QM_MAP_DIR ${CMAKE_SOURCE_DIR}/world/maps)
set(QM_MAP_OUT ${CMAKE_BINARY_DIR}/generated/world)
file(GLOB QM_MAP_FILES CONFIGURE_DEPENDS ${QM_MAP_DIR}/*.txt ${QM_MAP_DIR}/*.tsv)
set(QM_WORLD_TABLE ${QM_MAP_OUT}/world_table.cpp)
# mapconv leaves an unchanged source untouched, so the table compiles again only when a map
# changed; the stamp marks the run.
set(QM_MAP_STAMP ${QM_MAP_OUT}/world_table.stamp)
add_custom_command(
  OUTPUT ${QM_MAP_STAMP}
  BYPRODUCTS ${QM_WORLD_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_MAP_OUT}
  COMMAND mapconv ${QM_MAP_DIR} ${QM_WORLD_TABLE}
  COMMAND ${CMAKE_COMMAND} -E touch ${QM_MAP_STAMP}
  DEPENDS mapconv ${QM_MAP_FILES}
  COMMENT "Checking and converting the map files"
  VERBATIM)
add_custom_target(world_table DEPENDS ${QM_MAP_STAMP})
add_dependencies(qm_world world_table)
target_sources(qm_world PRIVATE ${QM_WORLD_TABLE})
# Generated data: a large initialiser, so no optimisation work is worth it.
set_source_files_properties(${QM_WORLD_TABLE} PROPERTIES GENERATED TRUE COMPILE_OPTIONS "-O0;-g0")
