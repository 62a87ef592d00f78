# The frame scalers run once per presented frame over every pixel; they are
# written for the vectoriser.
set_source_files_properties(${CMAKE_SOURCE_DIR}/shell/frame_scaler.cpp PROPERTIES COMPILE_OPTIONS "-O3")
