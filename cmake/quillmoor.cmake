# One static library per layer folder, named by the caller. Sources are the folder's own
# .cpp files (not its subfolders'); main.cpp files belong to programs. A library links only
# the libraries it names, and the layer check keeps its includes to the same rule.
function(qm_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    # Written only when missing, so a new configure does not make it new.
    string(REPLACE "/" "_" stub ${folder})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty_${stub}.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty_${stub}.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
