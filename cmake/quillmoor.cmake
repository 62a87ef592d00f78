# One static library per subsystem folder, named qm_<folder>.
function(qm_subsystem_library subsystem)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${subsystem}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    # Written only when missing, so a new configure does not make it new.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty_${subsystem}.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty_${subsystem}.cpp)
  endif()
  add_library(qm_${subsystem} STATIC ${sources})
  target_include_directories(qm_${subsystem} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(qm_${subsystem} PUBLIC PkgConfig::SDL m)
endfunction()

# The subsystems call each other both ways, so programs link them as one group.
function(qm_link_all target)
  set(libs)
  foreach(subsystem ${QM_SUBSYSTEMS})
    list(APPEND libs qm_${subsystem})
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--start-group ${libs} -Wl,--end-group)
endfunction()
