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

# A table made at build time: CONVERTER, run with ARGUMENTS, checks INPUTS and writes SOURCES
# into OUTPUT_DIR, and the sources become part of the library. A converter leaves a source it
# would write unchanged untouched, so only sources whose input changed compile again; the
# stamp marks the run. A broken rule fails the build with the converter's message.
function(qm_converted_sources library target comment)
  cmake_parse_arguments(ARG "" "CONVERTER;OUTPUT_DIR" "ARGUMENTS;INPUTS;SOURCES" ${ARGN})
  set(stamp ${ARG_OUTPUT_DIR}/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${ARG_SOURCES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_OUTPUT_DIR}
    COMMAND ${ARG_CONVERTER} ${ARG_ARGUMENTS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${ARG_CONVERTER} ${ARG_INPUTS}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${stamp})
  add_dependencies(${library} ${target})
  target_sources(${library} PRIVATE ${ARG_SOURCES})
  # Generated data: large initialisers, so no optimisation work is worth it.
  set_source_files_properties(${ARG_SOURCES} PROPERTIES GENERATED TRUE COMPILE_OPTIONS "-O0;-g0")
endfunction()
