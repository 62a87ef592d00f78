# The frame scalers run once per presented frame over every pixel; they are
# written for the vectoriser. Their wide-vector helpers are only ever inlined
# into AVX2 functions, so the warning about passing such vectors is moot.
set_source_files_properties(${CMAKE_SOURCE_DIR}/shell/video/frame_scaler.cpp PROPERTIES COMPILE_OPTIONS "-O3;-Wno-psabi")
