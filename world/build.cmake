# The world table: mapconv checks the map files of world/maps/ (the tile legend and one file
# per map) and writes them as one C++ source, which becomes part of qm_world. A broken rule
# fails the build with the file and line named.
set(QM_MAP_DIR ${CMAKE_SOURCE_DIR}/world/maps)
file(GLOB QM_MAP_FILES CONFIGURE_DEPENDS ${QM_MAP_DIR}/*.txt ${QM_MAP_DIR}/*.tsv)
set(QM_MAP_OUT ${CMAKE_BINARY_DIR}/generated/world)
qm_converted_sources(qm_world world_table "Checking and converting the map files"
  CONVERTER mapconv
  ARGUMENTS ${QM_MAP_DIR} ${QM_MAP_OUT}/world_table.cpp
  INPUTS ${QM_MAP_FILES}
  OUTPUT_DIR ${QM_MAP_OUT}
  SOURCES ${QM_MAP_OUT}/world_table.cpp)
